#!/usr/bin/env bash
# Builds what is needed and renders the showcase publication headless: showcase.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
build/linux/veyra-host build/linux/VeyraPlugin.so examples/showcase/showcase.vhs
echo "wrote examples/showcase/showcase.png"
