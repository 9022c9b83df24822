#!/usr/bin/env bash
# _nbInitPlugIn fills the three slots on the process heap of the real DLL.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
wine "$WIN32_BUILD/tests/host-contract-check.exe" "$WIN32_BUILD/VeyraPlugin.nbp" | tr -d '\r'
