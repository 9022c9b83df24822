#!/usr/bin/env bash
# The real DLL over the relay runtime, with a TEMP of 186 units (too long for the page's files)
# and a file standing where a library folder goes in the local application data folder: no
# cache folder serves, so the scene gets its page from memory at the page host's address, and it
# starts in a browser that reaches no host, because the text carries the libraries; as the page
# host's page it loads a model from the drive. One box names both folders and why. A Wine prefix of this test's own holds the TEMP and the planted file.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
export VEYRA_RELAY_PREFIX="$scratch/prefix"
cleanup() { WINEPREFIX=$VEYRA_RELAY_PREFIX wineserver -k 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export WINEDEBUG=-all WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml="

source "$root/scripts/wine-prefix.sh"
WINEPREFIX=$VEYRA_RELAY_PREFIX prepare_wine_prefix

# A temporary folder of 186 units with its separator (the Unix folders exist, in parts a file
# name can hold).
long="$scratch/temp"
while [ ${#long} -lt 86 ]; do long="$long/$(printf 't%.0s' {1..50})"; done
last=$(printf 'x%.0s' $(seq $((186 - 1 - ${#long} - 3))))  # "Z:" and the separator before it
mkdir -p "$long/$last"
temp="Z:${long//\//\\}\\$last"
[ ${#temp} -eq 185 ] || fail "the temporary folder is ${#temp} units, not 185"
for name in TEMP TMP; do
  WINEPREFIX=$VEYRA_RELAY_PREFIX wine reg add 'HKCU\Environment' /v "$name" /t REG_SZ /d "$temp\\" /f >/dev/null 2>&1
done
local_data=$(WINEPREFIX=$VEYRA_RELAY_PREFIX wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
local_unix=$(WINEPREFIX=$VEYRA_RELAY_PREFIX winepath -u "$local_data" 2>/dev/null)
[ -d "$local_unix" ] || fail "no local application data folder: $local_data"
mkdir -p "$local_unix/VeyraPlugin"
echo "not a folder" >"$local_unix/VeyraPlugin/npm"

source "$root/tests/support/offline_chromium.sh"
offline_chromium "$scratch/chromium-offline"

cp "$root/tests/e2e/actions/files"/{cube.obj,cube.mtl,checker.png} "$scratch/"

# The two folders as the box names them, in the script's escapes.
temp_text=${temp//\\/\\\\}
local_text=${local_data//\\/\\\\}
because="a file could not be written there (the disk may be full, or something else may stand in the folder's place)"
{ cat "$root/tests/support/page_from_text_offline.vhs"
  echo "expectbox \"Scenes cannot keep their page in a cache folder, so each gets the page as text, with its libraries in it, and cannot show HTML files over 2 MB:\\n$temp_text\\\\VeyraPlugin\\\\: its path is too long: the page's files need paths of at most 260 characters\\n$local_text\\\\VeyraPlugin\\\\: $because\" 1"
} >"$scratch/publication.vhs"
VEYRA_CHROMIUM="$scratch/chromium-offline" NO_BUILD=1 bash "$root/scripts/run-windows.sh" "$scratch/publication.vhs" \
  >"$scratch/printed.txt" 2>&1 || { sed 's/^/  /' "$scratch/printed.txt"; fail "the scene did not start from its page text"; }
echo "page from text: all cases passed"
