#!/usr/bin/env bash
# scripts/release.sh packs a zip named after the project's version, holding the plug-in with its
# eight exports and a version resource of that version (and the About box showing it), the
# install notes, the licences, the whole action reference with the manual page and the files its
# examples load, and the guide (their notes without the names of tests, which the zip does not
# hold), the example publications as action lists with their files, and the dialog pictures of
# its own plug-in.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
fail() { echo "FAIL: $*"; exit 1; }

version=$(sed -n 's/^project(Veyra VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no project(Veyra VERSION ...) in CMakeLists.txt"
dist=$(mktemp -d)
trap 'rm -rf "$dist"' EXIT
VEYRA_DIST_DIR="$dist" bash "$root/scripts/release.sh" >"$dist/release.log" 2>&1 ||
  { tail -n 20 "$dist/release.log"; fail "release.sh failed"; }
zip="$dist/veyra-$version-win32.zip"
[ -f "$zip" ] || fail "no $(basename "$zip"): $(ls "$dist")"

mkdir "$dist/unpacked"
(cd "$dist/unpacked" && cmake -E tar xf "$zip")
top="$dist/unpacked/veyra-$version-win32"
for licence in "$root"/licenses/*.txt; do
  [ -s "$top/third-party/$(basename "$licence")" ] || fail "zip lacks the licence $(basename "$licence")"
done
for entry in VeyraPlugin.nbp INSTALL.txt LICENSE.txt third-party/three.js-LICENSE.txt reference/README.md \
             examples/showcase/actions.txt examples/showcase/models/crystal.obj examples/game/actions.txt \
             examples/first-scene/actions.txt examples/first-scene/models/AnimatedMorphCube.gltf; do
  [ -s "$top/$entry" ] || fail "zip lacks $entry"
done
for picture in "$root"/docs/reference/images/*.png; do
  cmp -s "$picture" "$top/reference/images/$(basename "$picture")" || fail "zip's reference differs at $(basename "$picture")"
done
# Every page and note ships; no note names a test, which the zip does not hold.
for page in "$root"/docs/reference/*.md "$root"/docs/reference/reference.html "$root"/docs/guide/*.md; do
  relative=${page#"$root"/docs/}
  shipped="$top/$relative"
  [ -s "$shipped" ] || fail "zip lacks $relative"
  [ "$(grep -o 'Note:' "$page" | wc -l)" = "$(grep -o 'Note:' "$shipped" | wc -l)" ] || fail "zip's $relative lost notes"
  ! grep -qi 'Checked by' "$shipped" || fail "zip's $relative names a test: $(grep -io 'Checked by.\{40\}' "$shipped" | head -1)"
done
for file in "$root"/tests/e2e/actions/files/*; do
  cmp -s "$file" "$top/reference/models/$(basename "$file")" || fail "zip lacks the example file models/$(basename "$file")"
done
[ -z "$(find "$top/examples" -name '*.vhs')" ] || fail "zip holds scripts of the test host"
for list in "$root"/examples/*/actions.txt; do
  tr -d '\r' <"$top/examples/$(basename "$(dirname "$list")")/actions.txt" | cmp -s "$list" - ||
    fail "zip's $(basename "$(dirname "$list")")/actions.txt differs"
done
for picture in "$root"/docs/images/*.png; do
  cmp -s "$picture" "$top/images/$(basename "$picture")" ||
    fail "docs/images/$(basename "$picture") is not the zip's (dialog pictures: scripts/dialog-pictures.sh docs/images)"
done
# The dialog pictures are those of the zip's own plug-in, taken again from it here.
bash "$root/scripts/dialog-pictures.sh" "$dist/pictures" "$top/VeyraPlugin.nbp" >"$dist/pictures.log" 2>&1 ||
  { cat "$dist/pictures.log"; fail "the dialog pictures could not be taken"; }
for picture in "$dist"/pictures/*.png; do
  differing=$(compare -metric AE "$picture" "$top/images/$(basename "$picture")" null: 2>&1) ||
    fail "zip's $(basename "$picture") is not its plug-in's dialog ($differing pixels differ)"
done
grep -q "Veyra Plugin $version" "$top/INSTALL.txt" || fail "INSTALL.txt does not name version $version"
! grep -q '@[A-Z]*@' "$top/INSTALL.txt" || fail "INSTALL.txt keeps a placeholder"
grep -q 'WebView2 Runtime (Evergreen)' "$top/INSTALL.txt" || fail "INSTALL.txt does not name the runtime"

dll="$top/VeyraPlugin.nbp"
[ "$(dll_exports "$dll")" = "$VEYRA_EXPORTS" ] || fail "exports differ: $(dll_exports "$dll" | tr '\n' ' ')"
fields=$(python3 "$(dirname "$0")/release/pe_resources.py" "$dll") || fail "no version resource"
for expected in "FixedFileVersion=$version.0" "FixedProductVersion=$version.0" "FileVersion=$version" \
                "ProductVersion=$version" "OriginalFilename=VeyraPlugin.nbp"; do
  grep -qx "$expected" <<<"$fields" || fail "version resource lacks $expected: $(echo $fields)"
done
about=$(python3 "$(dirname "$0")/release/pe_resources.py" "$dll" --dialog 300) || fail "no About box resource"
grep -aq "Veyra Plugin v${version%.*}" <<<"$about" || fail "About box does not show v${version%.*}"
echo "release: $(basename "$zip"), $(cd "$top" && find . -type f | wc -l) files, version resource $version"
