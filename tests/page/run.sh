#!/bin/sh
# Page tier: the ScenePage in headless Chromium. Expects build/linux/page/index.html (the
# veyra_page target of the linux preset) and node_modules (npm ci); builds nothing itself.
set -eu
cd "$(dirname "$0")/../.."

if [ ! -f build/linux/page/index.html ]; then
  echo "page tests: build/linux/page/index.html is missing; build the veyra_page target first" >&2
  exit 1
fi
if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/three ] || [ ! -d node_modules/cannon ]; then
  echo "page tests: node_modules is missing; run npm ci" >&2
  exit 1
fi

exec node --test --test-concurrency="$(sh scripts/test-jobs.sh)" tests/page/*.test.mjs
