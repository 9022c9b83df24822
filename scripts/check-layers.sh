#!/usr/bin/env bash
# Fails on an include in src/ that goes up a layer. The layers are the `layers` block of
# docs/ARCHITECTURE.md, top first; folders on one line sit side by side and include nothing of
# each other. catalogue and page are data: every layer may include them, they include no layer.
# The backends of the browser door and of the platform are private folders: only their own
# files include their headers; the rest of src/ goes through browser.h and platform.h.
# Usage: check-layers.sh [ROOT]   (ROOT holds docs/ and src/; default: this repository)
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
data_folders=" catalogue page "
private_folders="browser/chromium browser/webview2 platform/posix platform/win32"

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

# The private folder that holds an include path, or nothing.
private_folder_of() {
  local folder
  for folder in $private_folders; do
    if [[ $1 == "$folder/"* ]]; then
      echo "$folder"
      return
    fi
  done
}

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
  path=${file#"$root/src/"}
  from=${path%%/*}
  to=${included%%/*}
  where="${file#"$root/"}:$lineno"
  checked=$((checked + 1))
  private=$(private_folder_of "$included")
  if [ -n "$private" ] && [[ $path != "$private/"* ]]; then
    report "$where" "$path includes $included, private to $private"
    continue
  fi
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
echo "check-layers: $checked includes checked, none goes up a layer or into a private folder"
