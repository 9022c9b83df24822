#!/usr/bin/env bash
# Builds the benchmarks (preset "bench") and runs them all: command building (Google Benchmark),
# then the action round trip, scene start and frame cost against Chromium. Prints one table;
# the figures are reported, nothing passes or fails on them.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
[ -d node_modules/three ] && [ -d node_modules/cannon ] || npm ci --no-audit --no-fund

cmake --preset bench >/dev/null || exit 1
jobs=$(sh scripts/jobs.sh) || exit 1
cmake --build build/bench -j"$jobs" --target command_build_bench scene_bench || { echo "bench build failed"; exit 1; }

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
status=0
build/bench/bench/command_build_bench --benchmark_min_time=0.5 | tee -a "$rows" || status=1
build/bench/bench/scene_bench all | tee -a "$rows" || status=1

echo
{
  printf 'benchmark\tmeasured\tbaseline (same run)\tratio\ttarget\n'
  grep '^ROW' "$rows" | cut -f2-
} | column -t -s $'\t'
exit "$status"
