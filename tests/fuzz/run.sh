#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a bounded time, all at
# once. FUZZ_SECONDS sets the time per target (default 25). New inputs collect in
# build/fuzz/corpus/<target>; a failing input is kept in build/fuzz/artifacts/.
set -uo pipefail
cd "$(dirname "$0")/../.."

seconds=${FUZZ_SECONDS:-25}
targets=(command_literal_fuzzer path_to_url_fuzzer host_string_fuzzer script_parser_fuzzer)

cmake --preset fuzz >/dev/null || exit 1
jobs=$(sh scripts/jobs.sh) || exit 1
cmake --build build/fuzz -j"$jobs" --target fuzzers >/dev/null || { echo "fuzz build failed"; exit 1; }

mkdir -p build/fuzz/artifacts build/fuzz/logs
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$target-" \
    "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"build/fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=build/fuzz/logs/$target.log
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "ok   $target: ${runs:-?} executions in ${seconds} s"
  else
    failed=$((failed + 1))
    echo "FAIL $target"
    grep -E 'property violated|ERROR|SUMMARY|Test unit written' "$log" | sed 's/^/     /' | head -n 20
  fi
done
[ "$failed" -eq 0 ]
