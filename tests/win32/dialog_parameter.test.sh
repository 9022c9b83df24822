#!/usr/bin/env bash
# The parameter dialog of the real plug-in: size and controls, fonts, write-back, choosers.
set -uo pipefail
source "$(dirname "$0")/dialog_driver/driver_env.sh"
status=0
for scenario in parameter-geometry parameter-fonts parameter-write-back parameter-choosers; do
  drive "$scenario" || status=1
done
exit $status
