# Sourced by the WebView2 tests: a scratch folder under the Wine prefix's reach, the doubles'
# files (the loader, and the installed runtime registered as the runtime registers itself),
# and checks over the doubles' call log.
source "$(dirname "${BASH_SOURCE[0]}")/../wine_env.sh"
export LC_ALL=C.UTF-8  # the double's settings hold UTF-8 texts for Wine to widen
DOUBLE_BUILD="$WIN32_BUILD/tests/win32/webview2_double"
scratch=$(mktemp -d)
# The browser's user data folder that the plug-in names, as the double logs it.
user_data='"C:\\users\\'"$(id -un)"'\\AppData\\Local\\VeyraPlugin\\WebView2"'
runtime_key='SOFTWARE\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
unregister_runtimes() {
  for hive in HKLM HKCU; do wine reg delete "$hive\\$runtime_key" /f >/dev/null 2>&1 || true; done
}
unregister_runtimes
trap 'unregister_runtimes; [ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; [ -f "$scratch/log.txt" ] && sed 's/^/  log: /' "$scratch/log.txt"; exit 1; }

# A folder holding a copy of each given file and, unless "bare" comes first, the double.
make_folder() {
  local folder="$scratch/$1"; shift
  mkdir -p "$folder"
  if [ "$1" = bare ]; then shift; else cp "$DOUBLE_BUILD/WebView2Loader.dll" "$folder/"; fi
  cp "$@" "$folder/"
  echo "$folder"
}

# Windows form of a Linux path.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Registers a runtime version folder for a hive (HKLM per machine, HKCU per user) in the 32-bit
# view, with the runtime client double in it. Options: without-library (the folder holds no
# client library), fail=STEP (that runtime's double fails STEP, see double_log.h), expand (the
# folder is registered as REG_EXPAND_SZ through %VEYRA_RUNTIME_BASE%, which the double's
# programs get in their environment).
install_runtime() {  # hive, version [option]
  local base folder option=${3:-} type=REG_SZ
  base=$(mktemp -d "$scratch/runtime.XXXX")
  folder="$base/$2"
  mkdir -p "$folder/EBWebView/x86"
  [ "$option" = without-library ] || cp "$DOUBLE_BUILD/EmbeddedBrowserWebView.dll" "$folder/EBWebView/x86/"
  case "$option" in fail=*) printf '%s' "${option#fail=}" >"$folder/EBWebView/x86/double-fail.txt" ;; esac
  local data
  data=$(windows_path "$folder")
  if [ "$option" = expand ]; then
    export VEYRA_RUNTIME_BASE
    VEYRA_RUNTIME_BASE=$(windows_path "$base")
    data="%VEYRA_RUNTIME_BASE%\\$2"
    type=REG_EXPAND_SZ
  fi
  wine reg add "$1\\$runtime_key" /v EBWebView /t "$type" /d "$data" /f /reg:32 >/dev/null 2>&1 ||
    fail "could not register the runtime in $1"
}

# Replaces every registration with the given ones, each hive:version[:option].
register_only() {
  unregister_runtimes
  local registration hive version option
  for registration in "$@"; do
    IFS=: read -r hive version option <<<"$registration"
    install_runtime "$hive" "$version" "$option"
  done
}

# Runs a Windows program with a fresh call log; the double's settings come from the caller.
run_logged() {
  rm -f "$scratch/log.txt"
  WEBVIEW2_DOUBLE_LOG="$(windows_path "$scratch")\\log.txt" wine "$@" 2>&1 | tr -d '\r'
}

# Runs veyra-host.exe with the plug-in in a folder over an action script; it must succeed.
run_script() {  # folder, script text
  printf '%s\n' "$2" >"$scratch/script.vhs"
  local output
  output=$(run_logged "$WIN32_BUILD/veyra-host.exe" "$1/VeyraPlugin.nbp" "$scratch/script.vhs") || {
    sed 's/^/  host: /' <<<"$output"; fail "veyra-host failed"; }
}

log_has() { grep -qxF -- "$1" "$scratch/log.txt" 2>/dev/null || fail "the double was not asked: $1"; }
log_lacks() { ! grep -qF -- "$1" "$scratch/log.txt" 2>/dev/null || fail "the double was asked: $1"; }
log_count() {
  local seen
  seen=$(grep -cxF -- "$2" "$scratch/log.txt" 2>/dev/null || true)
  [ "$seen" = "$1" ] || fail "expected $1 times, saw $seen: $2"
}
# The first line matching $1 comes before the first line matching $2 (fixed texts, line start).
log_order() {
  local first second
  first=$(grep -nF -- "$1" "$scratch/log.txt" | head -1 | cut -d: -f1)
  second=$(grep -nF -- "$2" "$scratch/log.txt" | head -1 | cut -d: -f1)
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ] || fail "\"$1\" does not come before \"$2\""
}
