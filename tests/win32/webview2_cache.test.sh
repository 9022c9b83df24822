#!/usr/bin/env bash
# The page's cache folder on Windows: a temporary folder too long for a cache path of 260 units
# (186 units already is) leaves the cache folder to the local application data folder, whose
# page host serves the page, and maps no relative folder; an HTML file over the 2 MB that
# NavigateToString takes is still shown, through the page host.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")

# Runs the script with TMP and TEMP set for veyra-host.exe alone.
run_script_with_temp() {  # folder, Windows temporary folder, script text
  printf '%s\n' "$3" >"$scratch/script.vhs"
  local output
  output=$(run_logged cmd /c "set TMP=$2&& set TEMP=$2&& $(windows_path "$WIN32_BUILD/veyra-host.exe") \
$(windows_path "$1/VeyraPlugin.nbp") $(windows_path "$scratch/script.vhs")") || {
    sed 's/^/  host: /' <<<"$output"; fail "veyra-host failed"; }
}

ready='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000'

# Temporary folders of 186 and 300 units with their separator (the Unix folders exist, in parts
# a file name can hold).
for units in 186 300; do
  long="$scratch/temp$units"
  while [ ${#long} -lt $((units - 100)) ]; do long="$long/$(printf 't%.0s' {1..50})"; done
  pad=$((units - 1 - ${#long} - 3))  # "Z:" and the separator before the last part
  last=$(printf 'x%.0s' $(seq "$pad"))
  mkdir -p "$long/$last"
  long_windows="$(windows_path "$long/$last")"
  [ ${#long_windows} -eq $((units - 1)) ] || fail "the temporary folder is ${#long_windows} units, not $((units - 1))"
  run_script_with_temp "$plugin" "$long_windows\\" "$ready"
  grep -qE '^WebView3\.SetVirtualHostNameToFolderMapping host="scene\.veyra\.example" folder="C:\\\\users\\\\[^"]*\\\\Local\\\\VeyraPlugin\\\\" access=2$' \
    "$scratch/log.txt" || fail "the page host is not the local application data folder's cache folder"
  log_has 'WebView.Navigate "https://scene.veyra.example/index.html"'
  log_lacks "NavigateToString"
  log_lacks "relative"
  log_lacks "error:"
done

# An HTML file of 3 MB loaded into a ready scene is shown whole; the 2 MB limit of
# NavigateToString is never met.
head -c $((3 * 1024 * 1024 - 64)) /dev/zero | tr '\0' 'a' >"$scratch/body.txt"
{ printf '<!DOCTYPE html><html><body><p>'; cat "$scratch/body.txt"; printf '</p></body></html>\n'; } >"$scratch/big.html"
size=$(stat -c %s "$scratch/big.html")
run_script "$plugin" "$ready
VeyraLoadHTML Rectangle1 \"[PubDir]big.html\"
wait 300"
log_lacks "refused"
# Shown whole: the file's bytes, perhaps after a UTF-8 byte order mark, with the base element
# naming the file's folder that the plug-in adds (an address of at most 1 KB).
shown=$(sed -n 's/^WebView shows ".*" bytes=\([0-9]*\)$/\1/p' "$scratch/log.txt" | tail -n 1)
[ -n "$shown" ] && [ "$shown" -gt "$size" ] && [ "$shown" -le $((size + 3 + 1024)) ] ||
  fail "the $size-byte file was not shown (shown: ${shown:-nothing})"
log_lacks "error:"
echo "webview2 cache: all cases passed"
