#!/usr/bin/env bash
# Fails on an include in src/ that goes up a layer. The layers are the `layers` block of
# docs/ARCHITECTURE.md, top first; folders on one line sit side by side and include nothing of
# each other. catalogue and page are data: every layer may include them, they include no layer.
# Usage: check-layers.sh [ROOT]   (ROOT holds docs/ and src/; default: this repository)
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
data_folders=" catalogue page "

declare -A rank
level=0
folders=0
while read -r line; do
  level=$((level + 1))
  for folder in $line; do
    rank[$folder]=$level
    folders=$((folders + 1))
  done
done < <(awk '/^```layers$/ { inside = 1; next } inside && /^```/ { exit } inside' "$root/docs/ARCHITECTURE.md")
if [ "$folders" -eq 0 ]; then
  echo "check-layers: no \`\`\`layers block in $root/docs/ARCHITECTURE.md" >&2
  exit 1
fi

is_data() { [[ $data_folders == *" $1 "* ]]; }

checked=0
violations=0
report() {
  echo "$1: $2" >&2
  violations=$((violations + 1))
}

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  lineno=${rest%%:*}
  included=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"${rest#*:}")
  [[ $included == */* ]] || continue  # a header beside the file
  from=${file#"$root/src/"}
  from=${from%%/*}
  to=${included%%/*}
  where="${file#"$root/"}:$lineno"
  checked=$((checked + 1))
  if [ "$from" = "$to" ] || is_data "$to"; then continue; fi
  if is_data "$from"; then
    report "$where" "data folder $from includes $included"
  elif [ -z "${rank[$from]:-}" ]; then
    report "$where" "folder $from is not in the layer list"
  elif [ -z "${rank[$to]:-}" ]; then
    report "$where" "$included is in no layer"
  elif [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
    report "$where" "$from includes $included, a layer above it"
  elif [ "${rank[$to]}" -eq "${rank[$from]}" ]; then
    report "$where" "$from includes $included, a folder beside it"
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "$root/src")

if [ "$violations" -gt 0 ]; then
  echo "check-layers: $violations of $checked includes break the layers" >&2
  exit 1
fi
echo "check-layers: $checked includes checked, none goes up a layer"
