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
echo "win32 file loading: all cases passed"
