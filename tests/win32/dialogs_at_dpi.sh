#!/usr/bin/env bash
# dialogs_at_dpi.sh DPI: the dialog tests and their screenshots in the Wine prefix of that many
# pixels per inch, each on a display of its own sized to match (dialog_driver/driver_env.sh).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
status=0
for test in dialog_parameter code_editor about_box; do
  env -u DISPLAY VEYRA_WINE_DPI="$1" bash "$here/$test.test.sh" || { echo "FAIL: $test at $1 pixels per inch"; status=1; }
done
env -u DISPLAY VEYRA_WINE_DPI="$1" bash "$here/../../scripts/dialog-pictures.sh" ||
  { echo "FAIL: the dialog pictures at $1 pixels per inch"; status=1; }
exit $status
