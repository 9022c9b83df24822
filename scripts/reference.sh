#!/usr/bin/env bash
# Regenerates the action reference in docs/reference from the catalogue: the pages, then runs
# every action's example through veyra-host, the plug-in and headless Chromium, keeping a
# picture of those that draw (refused when the same scene without the action looks the same, and
# when more than one pair of actions share a picture).
# --text-only skips the examples and pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
[ -d node_modules/three ] && [ -d node_modules/cannon ] || npm ci --no-audit --no-fund
cmake --preset linux >/dev/null
jobs=$(sh scripts/jobs.sh)
cmake --build build/linux -j"$jobs" --target veyra-reference veyra-host VeyraPlugin

build/linux/veyra-reference write docs/reference
node tools/page/messages.mjs --write
[ "${1:-}" = --text-only ] && exit 0

work=build/reference
rm -rf "$work"
mkdir -p "$work/models" docs/reference/images
cp tests/e2e/actions/files/* "$work/models/"
cp tools/reference/fixed_time.js "$work/"
build/linux/veyra-reference scripts "$work"

run_script() {
  timeout 180 build/linux/veyra-host build/linux/VeyraPlugin.so "$work/$1.vhs" >"$work/$1.log" 2>&1 ||
    { echo "FAIL $1"; tail -n 5 "$work/$1.log"; return 1; }
}

# A drawing example's picture must differ from the same scene without its action.
render() {
  local name
  name=$(basename "$1" .vhs)
  run_script "$name" || return 1
  if [ ! -f "$work/$name.png" ]; then
    echo "ok   $name"
    return 0
  fi
  run_script "$name.without" || return 1
  if cmp -s "$work/$name.png" "$work/$name.without.png"; then
    echo "FAIL $name: the picture is the same without the action"; return 1
  fi
  # A small palette keeps each picture at a few KB.
  convert "$work/$name.png" -strip -colors 64 "PNG8:docs/reference/images/$name.png"
  echo "ok   $name ($(stat -c %s "docs/reference/images/$name.png") bytes)"
}
export -f run_script render
export work
status=0
find "$work" -maxdepth 1 -name '*.vhs' ! -name '*.without.vhs' | sort | xargs -P 4 -I{} bash -c 'render "$@"' _ {} || status=1

# Pictures of actions that no longer draw go.
for picture in docs/reference/images/*.png; do
  [ -f "$work/$(basename "$picture")" ] || rm -f "$picture"
done
# Pictures tell their actions apart: at most one pair of actions may share one.
shared=$(md5sum docs/reference/images/*.png |
  awk '{ names[$1] = names[$1] " " $2; count[$1]++ } END { for (h in count) if (count[h] > 1) print count[h] names[h] }')
pairs=$(awk '{ total += $1 * ($1 - 1) / 2 } END { print total + 0 }' <<<"$shared")
if [ "$pairs" -gt 1 ]; then
  echo "FAIL the same picture for several actions:"
  echo "$shared"
  status=1
fi

# The searchable page embeds the pictures just made.
build/linux/veyra-reference write docs/reference
build/linux/veyra-reference check docs/reference
exit "$status"
