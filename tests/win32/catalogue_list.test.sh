#!/usr/bin/env bash
# veyra-host.exe --list of the real DLL gives the same lines as the Linux build: the header of
# the first category, then every category and action.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
linux_build="$root/build/linux"
fail() { echo "FAIL: $*"; exit 1; }

windows=$(wine "$WIN32_BUILD/veyra-host.exe" --list "$WIN32_BUILD/VeyraPlugin.nbp" | tr -d '\r')
linux=$("$linux_build/veyra-host" --list "$linux_build/VeyraPlugin.so")

[ "$windows" = "$linux" ] || { diff <(echo "$linux") <(echo "$windows") | head -20; fail "listings differ"; }
[ "$(head -n 1 <<<"$windows")" = $'0\tVeyra - Scene\t\t0\t0' ] || fail "first line: $(head -n 1 <<<"$windows")"
[ "$(grep -c $'^0\t' <<<"$windows")" -lt "$(wc -l <<<"$windows")" ] || fail "no action listed"
echo "$(wc -l <<<"$windows") identical lines"
