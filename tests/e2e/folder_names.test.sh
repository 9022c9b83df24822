#!/usr/bin/env bash
# A publication in a folder of non-ASCII names loads a model, a texture, a script file and an
# HTML file and saves a picture there: [PubDir] handed over as UTF-8 ("Würfel Ordner/日本"),
# and in the ANSI code page ("Würfel Ordner"), as a host of the 8-bit functions sends it.
# Usage: folder_names.test.sh VEYRA_HOST PLUGIN FILES_FOLDER
set -euo pipefail
host=$1 plugin=$2 files=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

publication='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000
VeyraLoadOBJ Rectangle1 crate "[PubDir]cube.obj" "[PubDir]cube.mtl" 1
waitfor [SceneMsg] loaded:crate 20000
VeyraCreateBox Rectangle1 board 1 1 1 ffffff
VeyraExecute Rectangle1 "var w=setInterval(function(){var m=objects.board.material.map;if(m&&m.image){clearInterval(w);sendMsg('"'"'texture:'"'"'+m.image.width+'"'"'x'"'"'+m.image.height);}},20);"
VeyraSetTexture Rectangle1 board "[PubDir]checker.png"
waitfor [SceneMsg] texture:4x4 15000
VeyraLoadScript Rectangle1 "[PubDir]setup.js"
waitfor [SceneMsg] script:done 15000
VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png;base64,*" 15000
savepng [Shot] "[PubDir]picture.png"
VeyraLoadHTML Rectangle1 "[PubDir]custom.html"
waitfor [SceneMsg] custom:ready 15000'

run_publication() {  # folder, options...
  local folder=$1; shift
  mkdir -p "$folder"
  cp "$files"/{cube.obj,cube.mtl,checker.png,setup.js,custom.html} "$folder/"
  printf '%s\n' "$publication" >"$folder/publication.vhs"
  "$host" "$@" "$plugin" "$folder/publication.vhs" || fail "the publication in $folder failed ($*)"
  [ "$(head -c 4 "$folder/picture.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "no picture saved in $folder"
  echo "ok   $folder $*"
}

run_publication "$scratch/Würfel Ordner/日本"
run_publication "$scratch/Würfel Ordner" --ansi-pubdir
# The switch does hand the folder over in the code page: a name it cannot hold is refused.
if "$host" --ansi-pubdir "$plugin" "$scratch/Würfel Ordner/日本/publication.vhs" 2>"$scratch/refused.txt"; then
  fail "[PubDir] with 日本 was handed over in the ANSI code page"
fi
grep -q "outside the ANSI code page" "$scratch/refused.txt" || fail "no reason given: $(cat "$scratch/refused.txt")"
echo "folder names: all cases passed"
