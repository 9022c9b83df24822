#!/usr/bin/env bash
# The e2e tier: the C++ scene-hosting tests against Chromium, then every veyra-host action
# script under tests/e2e (*.vhs), each through the Linux plug-in and the Chromium backend. A
# failing script's log holds the page console of its scenes (veyra-host --console).
set -uo pipefail
cd "$(dirname "$0")/../.."

build=${VEYRA_BUILD_DIR:-build/linux}  # scripts/asan.sh runs the tier against build/linux-asan
host=$build/veyra-host
plugin=$build/VeyraPlugin.so
status=0

if ctest --test-dir "$build" -N -L e2e | grep -q 'Total Tests: [1-9]'; then
  ctest --test-dir "$build" --output-on-failure -L e2e -j"$(sh scripts/test-jobs.sh)" || status=1
fi

passed=0
failed=0
while IFS= read -r script; do
  log=$(mktemp)
  if timeout 300 "$host" --console "$plugin" "$script" >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "ok   $script"
  else
    failed=$((failed + 1))
    echo "FAIL $script"
    sed 's/^/     /' "$log" | tail -n 60
  fi
  rm -f "$log"
done < <(find tests/e2e -name '*.vhs' | sort)

# The example publications: each must run and leave a picture with more than a background (a
# background alone has one colour; the smallest example, two shaded boxes, has about 85).
for example in examples/*/*.vhs; do
  picture="${example%.vhs}.png"
  picture="$(dirname "$example")/$(basename "$picture")"
  rm -f "$picture"
  log=$(mktemp)
  if timeout 300 "$host" --console "$plugin" "$example" >"$log" 2>&1 && [ -f "$picture" ] &&
     [ "$(convert "$picture" -format %k info:)" -gt 40 ]; then
    passed=$((passed + 1))
    echo "ok   $example ($(convert "$picture" -format '%wx%h, %k colours' info:))"
  else
    failed=$((failed + 1))
    echo "FAIL $example"
    sed 's/^/     /' "$log" | tail -n 60
  fi
  rm -f "$log"
done

echo "e2e scripts: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
