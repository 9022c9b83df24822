#!/usr/bin/env bash
# Builds VeyraPlugin.nbp and packs the Windows release: dist/veyra-<version>-win32.zip with the
# plug-in, INSTALL.txt, its licence and those of the libraries it embeds, the authors' guide, the
# action reference (its pages and the manual page, with the files its examples load beside it in
# models/) and the example publications as action lists with their files. The pictures of the
# dialogs are taken from this plug-in under Wine (scripts/dialog-pictures.sh, which also makes
# the README's copies in docs/images). The shipped pages keep their notes but not the names of
# the tests that check them, which the release does not hold. VEYRA_DIST_DIR puts the zip
# elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
[ -d node_modules/three ] && [ -d node_modules/cannon ] || npm ci --no-audit --no-fund
cmake --preset win32 >/dev/null
jobs=$(sh scripts/jobs.sh)
cmake --build build/win32 --target VeyraPlugin veyra-dialog-driver -j"$jobs"

version=$(sed -n 's/^#define VEYRA_VERSION_TEXT "\(.*\)"$/\1/p' build/win32/generated/veyra_version.h)
[ -n "$version" ] || { echo "no version in build/win32/generated/veyra_version.h" >&2; exit 1; }
name="veyra-$version-win32"
dist=${VEYRA_DIST_DIR:-$root/dist}
mkdir -p "$dist"
dist=$(cd "$dist" && pwd)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
out="$stage/$name"
mkdir -p "$out/third-party" "$out/reference/images" "$out/reference/models" "$out/guide" "$out/images" "$out/examples"

cp build/win32/VeyraPlugin.nbp "$out/"
sed "s/@VERSION@/$version/g" release/INSTALL.txt >"$out/INSTALL.txt"
cp LICENSE "$out/LICENSE.txt"
cp licenses/*.txt licenses/README.md "$out/third-party/"
# A note's "(Checked by `tests/...`.)" names a test of the source tree: the shipped copy drops it.
for page in docs/reference/*.md docs/guide/*.md; do
  folder=$(basename "$(dirname "$page")")
  sed -E 's/ \*\(Checked by `[^`]*`\.\)\*//g' "$page" >"$out/$folder/$(basename "$page")"
done
# (the manual page holds them rendered, and lowercased in its search index)
sed -E -e 's| <em>\(Checked by <code>[^<]*</code>\.\)</em>||g' -e 's/ \*\(checked by `[^`]*`\.\)\*//g' \
  docs/reference/reference.html >"$out/reference/reference.html"
cp docs/reference/images/*.png "$out/reference/images/"
cp tests/e2e/actions/files/* "$out/reference/models/"
cp docs/images/*.png "$out/images/"
bash scripts/dialog-pictures.sh "$out/images" build/win32/VeyraPlugin.nbp >"$stage/dialog-pictures.log" 2>&1 ||
  { cat "$stage/dialog-pictures.log"; echo "the dialog pictures could not be taken" >&2; exit 1; }
for example in examples/*/; do
  target="$out/examples/$(basename "$example")"
  mkdir -p "$target"
  # The action lists and their files; the scripts of the test host stay in the project.
  (cd "$example" && find . -type f ! -name '*.png' ! -name '*.vhs' -exec cp --parents {} "$target/" \;)
done
# Windows line ends for the texts an author opens in Notepad.
for text in "$out"/*.txt "$out"/third-party/*.txt "$out"/examples/*/actions.txt; do sed -i 's/\r*$/\r/' "$text"; done

rm -f "$dist/$name.zip"
(cd "$stage" && cmake -E tar cf "$dist/$name.zip" --format=zip "$name")
echo "wrote $dist/$name.zip"
