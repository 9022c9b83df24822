# Sourced by the WebView2 tests: a scratch folder under the Wine prefix's reach, the loader
# double's files, and checks over the double's call log.
source "$(dirname "${BASH_SOURCE[0]}")/../wine_env.sh"
export LC_ALL=C.UTF-8  # the double's settings hold UTF-8 texts for Wine to widen
DOUBLE_BUILD="$WIN32_BUILD/tests/win32/webview2_double"
scratch=$(mktemp -d)
trap '[ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; [ -f "$scratch/log.txt" ] && sed 's/^/  log: /' "$scratch/log.txt"; exit 1; }

# A folder holding a copy of each given file and, unless "bare" comes first, the double.
make_folder() {
  local folder="$scratch/$1"; shift
  mkdir -p "$folder"
  if [ "$1" = bare ]; then shift; else cp "$DOUBLE_BUILD/WebView2Loader.dll" "$folder/"; fi
  cp "$@" "$folder/"
  echo "$folder"
}

# Runs a Windows program with a fresh call log; the double's settings come from the caller.
run_logged() {
  rm -f "$scratch/log.txt"
  WEBVIEW2_DOUBLE_LOG="Z:${scratch//\//\\}\\log.txt" wine "$@" 2>&1 | tr -d '\r'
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
