#!/usr/bin/env bash
# When neither the temporary folder nor the local data folder can hold the cache folder, a scene
# gets its page as text and still starts in a browser that reaches no host: every library and
# the Draco decoder come with the page, and as the page host's page it loads a model from disk. One box names both folders and says why. The folders
# fail as an ordinary file where the cache folder goes, and as a 2 MB file system with no room
# for the page's files (a tmpfs mounted in a mount namespace of its own; without one, a folder
# that cannot be written stands in, and the test says so).
# Usage: page_from_text.test.sh VEYRA_HOST PLUGIN
set -euo pipefail
host=$1 plugin=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/../support/offline_chromium.sh"
offline_chromium "$scratch/chromium-offline"

cp "$(dirname "$0")/actions/files"/{cube.obj,cube.mtl,checker.png} "$scratch/"

write_publication() {  # temporary folder, local data folder
  local because='a file could not be written there (the disk may be full, or something else may stand in the folder'"'"'s place)'
  { cat "$(dirname "$0")/../support/page_from_text_offline.vhs"
    echo "expectbox \"Scenes cannot keep their page in a cache folder, so each gets the page as text, with its libraries in it, and cannot show HTML files over 2 MB:\\n$1/VeyraPlugin/: $because\\n$2/VeyraPlugin/: $because\" 1"
  } >"$scratch/publication.vhs"
}

run_publication() {  # case name, command prefix...
  local name=$1; shift
  "$@" "$host" "$plugin" "$scratch/publication.vhs" >"$scratch/$name.log" 2>&1 ||
    { sed 's/^/  /' "$scratch/$name.log"; fail "$name: the scene did not start from its page text"; }
  echo "ok   $name"
}

# A file where each cache folder goes (the temporary folder private, so that it is used itself).
mkdir -m 700 "$scratch/temp"
mkdir "$scratch/cache"
echo "not a folder" >"$scratch/temp/VeyraPlugin"
echo "not a folder" >"$scratch/cache/VeyraPlugin"
write_publication "$scratch/temp" "$scratch/cache"
run_publication "a file in the cache folders' place" \
  env TMPDIR="$scratch/temp" XDG_CACHE_HOME="$scratch/cache" VEYRA_CHROMIUM="$scratch/chromium-offline"

# Both folders on a file system of 2 MB: the page's files (some 2.3 MB) do not fit.
full="$scratch/full"
mkdir "$full"
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
if "${namespace[@]}" mount -t tmpfs -o size=2m none "$full" 2>/dev/null; then
  write_publication "$full" "$full/cache"
  run_publication "a full temporary folder (2 MB tmpfs)" "${namespace[@]}" sh -c \
    'full=$0 chromium=$1; shift; mount -t tmpfs -o size=2m,mode=0700 none "$full" && mkdir "$full/cache" &&
     exec env TMPDIR="$full" XDG_CACHE_HOME="$full/cache" VEYRA_CHROMIUM="$chromium" "$@"' \
    "$full" "$scratch/chromium-offline"
elif [ "$(id -u)" -ne 0 ]; then
  echo "no mount namespace here: a folder that cannot be written stands in for the full one"
  mkdir -m 700 "$full/cache"
  chmod 500 "$full" "$full/cache"
  write_publication "$full" "$full/cache"
  run_publication "a temporary folder that cannot be written" \
    env TMPDIR="$full" XDG_CACHE_HOME="$full/cache" VEYRA_CHROMIUM="$scratch/chromium-offline"
  chmod 700 "$full" "$full/cache"
else
  fail "no mount namespace for a 2 MB tmpfs, and root writes any folder"
fi
echo "page from text: all cases passed"
