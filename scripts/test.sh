#!/usr/bin/env bash
# Builds everything, checks that no include goes up a layer, then runs the four test tiers
# (unit, page, e2e, win32), short fuzzing runs, and the unit and e2e tiers again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=$(sh scripts/jobs.sh) || exit 1
bash scripts/build.sh || { echo "build failed"; exit 1; }

passed=0
failed=0
run_tier() {
  local name=$1; shift
  echo "=== tier: $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "=== tier $name FAILED"
    failed=$((failed + 1))
  fi
}

run_tier layers bash scripts/check-layers.sh
run_tier unit  ctest --test-dir build/linux --output-on-failure -j"$jobs" -LE e2e
run_tier page  bash tests/page/run.sh
run_tier e2e   bash tests/e2e/run.sh
run_tier win32 bash tests/win32/run.sh
run_tier fuzz  bash tests/fuzz/run.sh
run_tier asan  bash scripts/asan.sh

echo "tiers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
