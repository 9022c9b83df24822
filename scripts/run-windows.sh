#!/usr/bin/env bash
# Runs an action script through the Windows build: veyra-host.exe with VeyraPlugin.nbp under
# Wine, over the relay runtime (a WebView2 runtime client registered in a Wine prefix of its
# own, playing WebView2 on the Linux Chromium backend).
#   bash scripts/run-windows.sh SCRIPT.vhs [veyra-host options...]
# Exit code, printed values and saved pictures are those of veyra-host.exe. Builds what is
# missing first (NO_BUILD=1 skips that). With --console the pages' console follows the run on
# stderr; the relay's own output is shown when the run fails, and kept in the file
# VEYRA_RELAY_LOG names when it is set. VEYRA_PLUGIN names another plug-in file to load (the
# test-only build, build/win32/VeyraPluginUnguarded.nbp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: bash scripts/run-windows.sh SCRIPT.vhs [veyra-host options...]" >&2
  exit 2
fi
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
console=0
options=()
for option in "$@"; do
  if [ "$option" = --console ]; then console=1; else options+=("$option"); fi
done

if [ -z "${NO_BUILD:-}" ]; then
  if [ ! -f "$root/build/linux/build.ninja" ] || [ ! -f "$root/build/win32/build.ninja" ]; then
    JOBS=$(sh "$root/scripts/jobs.sh") bash "$root/scripts/build.sh" >&2
  else
    jobs=$(sh "$root/scripts/jobs.sh")
    cmake --build "$root/build/linux" -j"$jobs" --target veyra-wine-relay >/dev/null
    cmake --build "$root/build/win32" -j"$jobs" --target veyra-host VeyraPlugin VeyraPluginUnguarded webview2_relay_runtime \
      >/dev/null
  fi
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$script" "$@"
fi

# A prefix of its own: the win32 tier's doubles register other runtimes in theirs.
export WINEPREFIX=${VEYRA_RELAY_PREFIX:-$root/build/win32/relay-wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win32
runtime="$root/build/win32/relay-runtime/124.0.2478.80"
key='HKCU\SOFTWARE\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
windows() { local path=${1//\//\\}; echo "Z:$path"; }
source "$root/scripts/wine-prefix.sh"

# Prepares the prefix and the runtime folder, one run at a time: a library that other runs have
# loaded is replaced by a rename, never written over.
prepare() {
  local folder="$runtime/EBWebView/x86" built="$root/build/win32/tests/win32/relay_runtime/client/EmbeddedBrowserWebView.dll"
  mkdir -p "$folder"
  if ! cmp -s "$built" "$folder/EmbeddedBrowserWebView.dll"; then
    cp "$built" "$folder/EmbeddedBrowserWebView.dll.new"
    mv -f "$folder/EmbeddedBrowserWebView.dll.new" "$folder/EmbeddedBrowserWebView.dll"
  fi
  ln -sfn "$root/build/linux/veyra-wine-relay" "$folder/veyra-wine-relay"
  prepare_wine_prefix
  if ! wine reg query "$key" /v EBWebView /reg:32 2>/dev/null | tr -d '\r' | grep -qF "$(windows "$runtime")"; then
    wine reg add "$key" /v EBWebView /t REG_SZ /d "$(windows "$runtime")" /f /reg:32 >/dev/null 2>&1 ||
      { echo "run-windows: cannot register the runtime in $WINEPREFIX" >&2; return 1; }
  fi
}
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
prepare
flock -u 9
exec 9>&-

plugin=${VEYRA_PLUGIN:-$root/build/win32/VeyraPlugin.nbp}
if [ -n "${VEYRA_RELAY_LOG:-}" ]; then
  relay_log=$VEYRA_RELAY_LOG
else
  relay_log=$(mktemp)
  trap 'rm -f "$relay_log"' EXIT
fi
status=0
VEYRA_RELAY_LOG=$relay_log VEYRA_CONSOLE=$console \
  wine "$root/build/win32/veyra-host.exe" ${options[@]+"${options[@]}"} "$(windows "$plugin")" "$(windows "$script")" |
  tr -d '\r' || status=$?
if [ "$console" = 1 ] || [ "$status" -ne 0 ]; then
  [ -s "$relay_log" ] && sed 's/^/relay: /' "$relay_log" >&2
fi
exit "$status"
