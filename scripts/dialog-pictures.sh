#!/usr/bin/env bash
# The pictures of the dialogs, taken from the plug-in itself under Wine: the parameter dialog
# (VeyraDelete, VeyraCreateBox, VeyraOrbit, VeyraLoadOBJ), the About box, the code editor and its
# Find dialog, each from the virtual display while the dialog driver holds its window open. The
# driver runs in a Wine desktop window of the display's size, so that Wine draws the captions and
# frames itself. Each must have the window's size and not be blank.
#   scripts/dialog-pictures.sh [FOLDER [PLUGIN]]   FOLDER: build/win32/screenshots (at 96 pixels
#                                                  per inch; else its dpi<N>/); PLUGIN:
#                                                  build/win32/VeyraPlugin.nbp
# Needs the win32 build with its tests (the dialog driver); starts Xvfb when DISPLAY is unset.
set -uo pipefail
source "$(dirname "$0")/../tests/win32/dialog_driver/driver_env.sh"
default="$WIN32_BUILD/screenshots"
[ "$VEYRA_WINE_DPI" = 96 ] || default="$default/dpi$VEYRA_WINE_DPI"
out=$(mkdir -p "${1:-$default}" && cd "${1:-$default}" && pwd)
plugin=${2:-$plugin}
handover=$(mktemp -d)
trap 'rm -rf "$handover"' EXIT
status=0

# Takes the shot named $1 once the driver has posed the window; the driver waits meanwhile.
take() {
  local name=$1 waited=0
  while [ ! -f "$handover/$name.ready" ]; do
    sleep 0.2
    waited=$((waited + 1))
    [ $waited -lt 600 ] || { echo "FAIL: $name was never posed"; status=1; return; }
  done
  local geometry
  geometry=$(tr -d '\r\n' <"$handover/$name.ready")
  import -window root "$handover/screen.png"
  # Stripped of their time stamps, the same window gives the same bytes.
  convert "$handover/screen.png" -crop "$geometry" +repage -strip "$out/$name.png"
  touch "$handover/$name.done"
  local size spread
  size=$(identify -format '%wx%h' "$out/$name.png")
  spread=$(convert "$out/$name.png" -colorspace Gray -format '%[fx:standard_deviation>0.05]' info:)
  if [ "$size" = "${geometry%%+*}" ] && [ "$spread" = 1 ]; then
    echo "ok   $out/$name.png ($size)"
  else
    echo "FAIL: $name.png is $size (window ${geometry%%+*}) or blank"
    status=1
  fi
}

shoot() {
  local scenario=$1
  shift
  # The desktop does not pass the exit code on: the driver's summary line tells.
  timeout 300 wine explorer /desktop=veyra-shots,"$VEYRA_SCREEN" "$driver" "$plugin" "$scenario" \
    --shots "$(winepath -w "$handover")" --save "$(winepath -w "$handover/shot.js")" \
    >"$handover/$scenario.log" 2>&1 &
  local pid=$!
  for name in "$@"; do take "$name"; done
  wait $pid
  grep -q '^0 failed' "$handover/$scenario.log" || { echo "FAIL: $scenario"; cat "$handover/$scenario.log"; status=1; }
}

shoot parameter-geometry parameter-dialog-VeyraDelete parameter-dialog-VeyraCreateBox \
  parameter-dialog-VeyraOrbit parameter-dialog-VeyraLoadOBJ
shoot about about-box
shoot editor code-editor find-dialog
exit $status
