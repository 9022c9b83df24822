#!/usr/bin/env bash
# The code editor of the real plug-in through VeyraEditScript and VeyraEditHTML: template,
# Find with wrap-around, Save through the common dialog, Run returning the saved path; files
# kept byte for byte with their line ends, Unicode, and the editor's keys as real key presses.
set -uo pipefail
source "$(dirname "$0")/dialog_driver/driver_env.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
for scenario in editor editor-files editor-keys; do
  drive "$scenario" --save "$(winepath -w "$folder/scene-script.js")" || status=1
done
exit $status
