#!/usr/bin/env bash
# Builds the linux-asan preset (AddressSanitizer + UndefinedBehaviorSanitizer; veyra-host,
# VeyraPlugin.so and the test binaries all instrumented) and runs the unit tier, then the e2e
# tier against that plug-in. Any sanitizer report fails the run.
set -uo pipefail
cd "$(dirname "$0")/.."

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

jobs=$(sh scripts/jobs.sh) || exit 1
cmake --preset linux-asan >/dev/null || exit 1
cmake --build build/linux-asan -j"$jobs" || { echo "asan build failed"; exit 1; }
cmake --build build/linux-asan -j"$jobs" --target VeyraPlugin || { echo "asan plug-in build failed"; exit 1; }

status=0
echo "=== asan: unit"
ctest --test-dir build/linux-asan --output-on-failure -j"$jobs" -LE e2e || status=1
if [ -f tests/e2e/run.sh ]; then
  echo "=== asan: e2e"
  VEYRA_BUILD_DIR=build/linux-asan bash tests/e2e/run.sh || status=1
fi
[ "$status" -eq 0 ] && echo "asan: all passed" || echo "asan: FAILED"
exit "$status"
