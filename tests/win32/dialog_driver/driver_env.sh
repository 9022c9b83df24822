# Sourced by the dialog tests: the Wine prefix of the win32 tier, an X display, and `drive`,
# which runs one scenario of veyra-dialog-driver against the built plug-in.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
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
