#!/usr/bin/env bash
# The parameter dialog of the real plug-in: size and controls, every action's texts fitting,
# fonts, write-back, choosers, Browse through the system's open dialog.
set -uo pipefail
source "$(dirname "$0")/dialog_driver/driver_env.sh"
status=0
for scenario in parameter-geometry parameter-every-action parameter-fonts parameter-write-back parameter-choosers parameter-browse; do
  drive "$scenario" || status=1
done
exit $status
