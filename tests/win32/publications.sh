#!/usr/bin/env bash
# The win32 tier's publications: every e2e action script and both examples through the real
# VeyraPlugin.nbp under Wine (scripts/run-windows.sh, over the relay runtime), each compared
# with the Linux stand-in's run of the same script: both must succeed, print the same values
# and save pictures that match (a few pixels may differ, for random particles). A script that
# needs a modal dialog driven is skipped with its reason. One or two run at a time ($JOBS).
#   bash tests/win32/publications.sh [SCRIPT.vhs...]   (default: all of them)
set -uo pipefail
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

# The share of a picture's pixels that may differ by more than the colour fuzz: the showcase,
# where random sparks fly and the ball and ring move until the picture is taken, differed in
# 0.6 to 2.5 % between the two builds.
readonly kMostDifferentPixels=0.05 kColourFuzz=10%

# Actions that open a modal dialog on Windows (the Linux stand-in ends them at once).
modal_reason() {  # script
  local action
  action=$(grep -oE '^(VeyraEditHTML|VeyraEditScript)\b' "$1" | head -1)
  [ -z "$action" ] || echo "$action opens the code editor, a modal dialog that needs driving"
}

# Printed values that differ from run to run on either build, with why: compared by name only.
readonly kRandomPrints=(
  "examples/showcase/showcase.vhs [Hit]"  # the ray meets whichever random spark is in its way
)
printed() {  # name, output file
  local line variable
  while IFS= read -r line; do
    variable=${line%%=*}
    for entry in "${kRandomPrints[@]}"; do
      [ "$entry" = "$1 $variable" ] && line="$variable=(random)"
    done
    printf '%s\n' "$line"
  done <"$2"
}

# The copy of a script with its Nth picture saved as picture-N.png in the folder it runs in,
# wherever the original saves it (an absolute path would be shared by parallel runs).
copy_script() {  # script, copy
  awk '/^savepng[ \t]/ { print "savepng " $2 " \"[PubDir]picture-" (++n) ".png\""; next } { print }' "$1" >"$2"
}

# Runs one publication on both builds in copies of its folder under $2; prints one result line
# (and the failure's details).
run_one() {  # script, scratch
  local script=$1 scratch=$2 name reason
  name=${script#"$root"/}
  reason=$(modal_reason "$script")
  if [ -n "$reason" ]; then
    echo "skip $name: $reason"
    return 0
  fi
  local failures=()
  for build in linux win32; do
    mkdir -p "$scratch/$build"
    cp -r "$(dirname "$script")/." "$scratch/$build/"
    local copy="$scratch/$build/$(basename "$script")" picture index
    copy_script "$script" "$copy"
    if [ "$build" = linux ]; then
      env -u DISPLAY timeout 300 build/linux/veyra-host build/linux/VeyraPlugin.so "$copy" >"$scratch/$build.out" 2>"$scratch/$build.err"
    else
      NO_BUILD=1 timeout 300 bash scripts/run-windows.sh "$copy" >"$scratch/$build.out" 2>"$scratch/$build.err"
    fi
    local status=$?
    [ "$status" -eq 0 ] || failures+=("the $build run exited with $status")
    for ((index = 1; index <= $(grep -c '^savepng[[:space:]]' "$script"); index++)); do
      picture="$scratch/$build/picture-$index.png"
      if [ -f "$picture" ]; then mv "$picture" "$scratch/$build.$index.png"; else failures+=("the $build run saved no picture $index"); fi
    done
  done
  printed "$name" "$scratch/linux.out" >"$scratch/linux.printed"
  printed "$name" "$scratch/win32.out" >"$scratch/win32.printed"
  cmp -s "$scratch/linux.printed" "$scratch/win32.printed" || failures+=("the printed values differ")
  local shots=() linux_png different size
  for linux_png in "$scratch"/linux.*.png; do
    [ -f "$linux_png" ] || continue
    local win32_png=${linux_png/linux./win32.}
    [ -f "$win32_png" ] || continue
    size=$(identify -format '%w %h' "$linux_png")
    if [ "$size" != "$(identify -format '%w %h' "$win32_png")" ]; then
      failures+=("$(basename "$linux_png"): $size on Linux, $(identify -format '%w %h' "$win32_png") on Windows")
      continue
    fi
    different=$(compare -metric AE -fuzz "$kColourFuzz" "$linux_png" "$win32_png" null: 2>&1 | cut -d' ' -f1)
    read -r width height <<<"$size"
    if ! [[ $different =~ ^[0-9]+$ ]]; then
      failures+=("$(basename "$linux_png") could not be compared: $different")
      continue
    fi
    if awk -v d="$different" -v n=$((width * height)) -v most="$kMostDifferentPixels" 'BEGIN { exit !(d + 0 > n * most) }'; then
      failures+=("the pictures differ in $different of $((width * height)) pixels")
    fi
    shots+=("$different px differ")
  done
  if [ "${#failures[@]}" -eq 0 ]; then
    echo "ok   $name${shots[*]:+ (pictures: ${shots[*]})}"
    return 0
  fi
  echo "FAIL $name: $(IFS=';'; echo "${failures[*]}")"
  diff "$scratch/linux.printed" "$scratch/win32.printed" | sed 's/^/     printed: /' | head -20
  for build in linux win32; do sed "s/^/     $build: /" "$scratch/$build.err" | tail -n 30; done
  return 1
}

if [ "${1:-}" = --one ]; then
  scratch=$(mktemp -d)
  output=$(run_one "$2" "$scratch")  # whole, so that parallel runs do not interleave
  status=$?
  printf '%s\n' "$output"
  rm -rf "$scratch"
  exit "$status"
fi

if [ $# -gt 0 ]; then
  scripts=("$@")
else
  mapfile -t scripts < <(find tests/e2e -name '*.vhs' | sort)
  scripts+=(examples/showcase/showcase.vhs examples/game/game.vhs)
fi
jobs=$(sh scripts/jobs.sh) || exit 1
[ "$jobs" -le 2 ] || jobs=2

build_jobs=$jobs
cmake --build build/linux -j"$build_jobs" --target veyra-host VeyraPlugin veyra-wine-relay >/dev/null &&
  cmake --build build/win32 -j"$build_jobs" --target veyra-host VeyraPlugin webview2_relay_runtime >/dev/null ||
  { echo "publications: build failed"; exit 1; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The first alone: it prepares the Wine prefix the others share.
first=$(cd "$(dirname "${scripts[0]}")" && pwd)/$(basename "${scripts[0]}")
bash "$self" --one "$first" | tee -a "$results"
for script in "${scripts[@]:1}"; do
  printf '%s\0' "$(cd "$(dirname "$script")" && pwd)/$(basename "$script")"
done | xargs -0 -r -n1 -P"$jobs" bash "$self" --one | tee -a "$results"
WINEPREFIX="$root/build/win32/relay-wineprefix" wineserver -k 2>/dev/null
passed=$(grep -c '^ok' "$results")
skipped=$(grep -c '^skip' "$results")
echo "publications: $passed passed, $(grep -c '^FAIL' "$results") failed, $skipped skipped"
# Every publication must have passed or been skipped; one that gave no result failed too.
[ $((passed + skipped)) -eq "${#scripts[@]}" ]
