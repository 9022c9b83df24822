#!/usr/bin/env bash
# A page that throws fails the line through the real DLL over the relay runtime, as on Linux.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
NO_BUILD=1 exec bash "$root/tests/e2e/page_errors.test.sh" bash "$root/scripts/run-windows.sh"
