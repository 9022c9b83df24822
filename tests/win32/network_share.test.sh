#!/usr/bin/env bash
# A model on a network share (\\server\share\...) loads through the real DLL over the relay
# runtime, from the share's own host: Wine reaches a share through its prefix's
# dosdevices/unc/<server>/<share>, as Windows reaches one over the network. Before the share is
# there, the same load fails on that host, never on a web server named like the server.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=${VEYRA_RELAY_PREFIX:-$root/build/win32/relay-wineprefix}
scratch=$(mktemp -d)
server="veyra-share-test-$$"
trap 'rm -rf "$scratch" "$prefix/dosdevices/unc/$server"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$scratch/models"
cp "$root/tests/e2e/actions/files/cube.obj" "$scratch/models/Cube Model.obj"
run_share_script() {  # the message the load ends with
  cat >"$scratch/share.vhs" <<SCRIPT
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000
VeyraLoadOBJ Rectangle1 remote "\\\\\\\\$server\\\\models\\\\Cube Model.obj" null
waitfor [SceneMsg] "$1" 30000
print [SceneMsg]
SCRIPT
  NO_BUILD=1 bash "$root/scripts/run-windows.sh" "$scratch/share.vhs" >"$scratch/printed.txt" ||
    fail "the load did not end in $1"
}

run_share_script "error:obj_load_failed:remote:*"
grep -qF "https://veyra-share-1/Cube%20Model.obj" "$scratch/printed.txt" ||
  fail "the failure names another address: $(cat "$scratch/printed.txt")"
echo "ok   without the share the load fails on the share's host"
mkdir -p "$prefix/dosdevices/unc/$server"
ln -s "$scratch/models" "$prefix/dosdevices/unc/$server/models"
run_share_script "loaded:remote"
echo "ok   with the share the model loads from it"
echo "network share: all cases passed"
