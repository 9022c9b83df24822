#!/usr/bin/env bash
# Files loaded into a scene by the real VeyraPlugin.nbp: a file over 4 GiB is refused whole
# (its size is never cut to 32 bits), and a file name that is not UTF-8 is read in the ANSI
# code page, for files and for the addresses of textures alike.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
ready='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000'

# 4 GiB and 100 bytes, sparse: 100 bytes of text, then nothing.
pub="$scratch/pub"
mkdir -p "$pub"
printf '%0100d' 0 | tr 0 a >"$pub/sparse.html"
truncate -s $(((4 << 30) + 100)) "$pub/sparse.html"
cp "$pub/sparse.html" "$pub/sparse.js" 2>/dev/null || truncate -s $(((4 << 30) + 100)) "$pub/sparse.js"
cp "$plugin/VeyraPlugin.nbp" "$plugin/WebView2Loader.dll" "$pub/"
printf '%s\n' "$ready" 'VeyraLoadHTML Rectangle1 "[PubDir]sparse.html"' 'expectbox "Could not read HTML file."' \
  'VeyraLoadScript Rectangle1 "[PubDir]sparse.js"' 'expectbox "Could not read script file."' 'wait 100' >"$pub/big.vhs"
output=$(run_logged "$WIN32_BUILD/veyra-host.exe" "$pub/VeyraPlugin.nbp" "$pub/big.vhs") || {
  sed 's/^/  host: /' <<<"$output"; fail "the files over 4 GiB were not refused"; }
log_lacks "NavigateToString length=100"
log_lacks 'ExecuteScript "aaaa'

# A publication in "Würfel Ordner/日本" with [PubDir] in UTF-8, and in "Würfel Ordner" with
# [PubDir] in the ANSI code page (Windows-1252 here): the HTML and script files are read, and
# the model and texture addresses are the percent-encoded UTF-8 of the folder.
files="$(cd "$(dirname "$0")/../e2e/actions/files" && pwd)"
publication='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraLoadOBJ Rectangle1 crate "[PubDir]cube.obj" "[PubDir]cube.mtl" 1
VeyraCreateBox Rectangle1 board 1 1 1 ffffff
VeyraSetTexture Rectangle1 board "[PubDir]checker.png"
VeyraLoadScript Rectangle1 "[PubDir]setup.js"
VeyraLoadHTML Rectangle1 "[PubDir]custom.html"
wait 300'
run_publication() {  # folder, the folder as its address has it, options...
  local folder=$1 address=$2; shift 2
  mkdir -p "$folder"
  cp "$files"/{cube.obj,cube.mtl,checker.png,setup.js,custom.html} "$plugin/VeyraPlugin.nbp" "$plugin/WebView2Loader.dll" "$folder/"
  printf '%s\n' "$publication" >"$folder/publication.vhs"
  output=$(run_logged "$WIN32_BUILD/veyra-host.exe" "$@" "$folder/VeyraPlugin.nbp" "$folder/publication.vhs") || {
    sed 's/^/  host: /' <<<"$output"; fail "the publication in $folder failed"; }
  log_lacks "Could not read"
  grep -qF "sendMsg('script:done')" "$scratch/log.txt" || fail "setup.js was not run from $folder"
  # The page's text with the base element naming its folder that the plug-in adds.
  local chars shown
  chars=$(wc -m <"$files/custom.html")
  shown=$(sed -n 's/^WebView\.NavigateToString length=\([0-9]*\)$/\1/p' "$scratch/log.txt" | tail -n 1)
  [ -n "$shown" ] && [ "$shown" -gt "$chars" ] && [ "$shown" -le $((chars + 1024)) ] ||
    fail "custom.html was not shown from $folder (shown: ${shown:-nothing} characters)"
  for name in cube.obj cube.mtl checker.png; do
    grep -qF "$address/$name" "$scratch/log.txt" || fail "no address $address/$name"
  done
  echo "ok   $folder $*"
}
run_publication "$scratch/Würfel Ordner/日本" "W%C3%BCrfel%20Ordner/%E6%97%A5%E6%9C%AC"
run_publication "$scratch/Würfel Ordner" "W%C3%BCrfel%20Ordner" --ansi-pubdir
# The switch hands the folder over in the code page: a name it cannot hold is refused.
refused=$(wine "$WIN32_BUILD/veyra-host.exe" --ansi-pubdir "$plugin/VeyraPlugin.nbp" \
  "$scratch/Würfel Ordner/日本/publication.vhs" 2>&1) && fail "[PubDir] with 日本 was handed over in the ANSI code page"
grep -q "outside the ANSI code page" <<<"$refused" || fail "no reason given: $refused"

# Links in the cache folder (Wine shows a Unix symbolic link as a reparse point): a linked
# cache folder and a linked library folder are never written through; the page comes from the
# cache folder in the local application data folder instead.
for linked in VeyraPlugin VeyraPlugin/ajax/libs; do
  temp="$scratch/temp-${linked//\//-}"
  rm -rf "$scratch/elsewhere" && mkdir -p "$scratch/elsewhere" "$(dirname "$temp/$linked")"
  ln -s "$scratch/elsewhere" "$temp/$linked"
  printf '%s\n' "$ready" >"$scratch/script.vhs"
  output=$(run_logged cmd /c "set TMP=$(windows_path "$temp")\\&& set TEMP=$(windows_path "$temp")\\&& \
$(windows_path "$WIN32_BUILD/veyra-host.exe") $(windows_path "$plugin/VeyraPlugin.nbp") $(windows_path "$scratch/script.vhs")") || {
    sed 's/^/  host: /' <<<"$output"; fail "veyra-host failed with $linked linked"; }
  [ -z "$(ls -A "$scratch/elsewhere")" ] || fail "written through the link at $linked: $(ls -A "$scratch/elsewhere")"
  grep -qE '^WebView3\.SetVirtualHostNameToFolderMapping host="scene\.veyra\.example" folder="C:\\\\users\\\\[^"]*\\\\Local\\\\VeyraPlugin\\\\" access=2$' \
    "$scratch/log.txt" || fail "the page is not served from the local application data folder with $linked linked"
  log_lacks "temp-${linked//\//-}"
  log_lacks "NavigateToString"
  echo "ok   $linked linked"
done

echo "win32 file loading: all cases passed"
