#!/usr/bin/env bash
# Installs what is missing, then builds both presets: the Linux stand-in and VeyraPlugin.nbp.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
[ -d node_modules/three ] && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund

jobs=$(sh scripts/jobs.sh)
cmake --preset linux >/dev/null
cmake --build build/linux -j"$jobs"
cmake --preset win32 >/dev/null
cmake --build build/win32 -j"$jobs"
