#!/usr/bin/env bash
# The reference's pictures are the same in every run: examples that move, fall, scatter random
# particles or wait for a file are each rendered twice and must give the same bytes.
# usage: reference_pictures.test.sh <build folder>
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/models"
cp "$root"/tests/e2e/actions/files/* "$work/models/"
cp "$root/tools/reference/fixed_time.js" "$work/"
"$build/veyra-reference" scripts "$work" >/dev/null

for name in VeyraCreateParticles VeyraExplode VeyraApplyForce VeyraMoveTo VeyraSetTexture; do
  for run in 1 2; do
    if ! timeout 120 "$build/veyra-host" "$build/VeyraPlugin.so" "$work/$name.vhs" >"$work/$name.log" 2>&1; then
      echo "FAIL: $name did not run"; tail -n 5 "$work/$name.log"; exit 1
    fi
    mv "$work/$name.png" "$work/$name.$run.png"
  done
  cmp -s "$work/$name.1.png" "$work/$name.2.png" || { echo "FAIL: $name drew two different pictures"; exit 1; }
  echo "ok   $name"
done
