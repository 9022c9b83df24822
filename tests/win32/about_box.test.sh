#!/usr/bin/env bash
# The About box of the real plug-in: resource 300, bitmap 400, icon 101, owner, end codes.
set -uo pipefail
source "$(dirname "$0")/dialog_driver/driver_env.sh"
drive about
