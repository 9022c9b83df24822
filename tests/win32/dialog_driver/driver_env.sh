# Sourced by the dialog tests: the Wine prefix of the win32 tier (VEYRA_WINE_DPI picks one of
# another pixels per inch), an X display, and `drive`, which runs one scenario of
# veyra-dialog-driver against the built plug-in. Without a display the test starts its own,
# as much larger than 1280 x 1024 as the pixels per inch are than 96 (VEYRA_SCREEN).
dpi=${VEYRA_WINE_DPI:-96}
export VEYRA_SCREEN="$((1280 * dpi / 96))x$((1024 * dpi / 96))"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${VEYRA_SCREEN}x24" bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/../wine_env.sh"
driver="$WIN32_BUILD/tests/veyra-dialog-driver.exe"
plugin="$WIN32_BUILD/VeyraPlugin.nbp"
for file in "$driver" "$plugin"; do
  [ -f "$file" ] || { echo "FAIL: $file is not built (cmake --build build/win32)"; exit 1; }
done

drive() {
  timeout 300 wine "$driver" "$plugin" "$@"
}
