#!/usr/bin/env bash
# The code editor of the real plug-in through VeyraEditScript and VeyraEditHTML: template,
# Find with wrap-around, Save through the common dialog, Run returning the saved path.
set -uo pipefail
source "$(dirname "$0")/dialog_driver/driver_env.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
drive editor --save "$(winepath -w "$folder/scene-script.js")"
