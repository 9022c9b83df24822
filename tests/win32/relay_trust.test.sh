#!/usr/bin/env bash
# The relay runtime applies no rule of the plug-in's: an attack on a scene works through it
# when the plug-in lacks its guards, and fails only when the plug-in stops it. A scene shows a
# page of its own with a web page in a frame (attack_site.mjs, a site on the loopback interface);
# the web page reads a drive file, sends what it read to its site, then moves the scene's top
# frame to the site. Through the test-only build (VeyraPluginUnguarded.nbp: drives mapped with
# the access kind allow, web security off, no guard) it must read the file and move the frame;
# through VeyraPlugin.nbp it must read nothing, and the scene's page must stay.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
site_pid=
trap '[ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

# The host waits, pumping, until the site tells that the move was decided (a synchronous
# request: the script's value is what the site answered), then asks which page is shown:
# SHOWN, or the script fails.
cat >"$scratch/attack.vhs" <<'SCRIPT'
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000
VeyraLoadHTML Rectangle1 "[PubDir]framing.html"
poll [Verdict] decided 120000 VeyraExecute Rectangle1 "(() => { const x = new XMLHttpRequest(); x.open('GET', 'SITE/verdict', false); x.send(); return x.responseText; })()" [Verdict]
VeyraExecute Rectangle1 "window.framingPage === true ? 'own page' : 'another page'" [Shown]
expect [Shown] "SHOWN" 30000
SCRIPT
printf 'local secret' >"$scratch/secret.txt"
drive_file="https://veyra-drive-z${scratch// /%20}/secret.txt"

failed=0
while IFS='|' read -r plugin reads shown; do
  rm -f "$scratch/port" "$scratch/requests.log" "$scratch/relay.log"
  node "$root/tests/win32/attack_site.mjs" "$scratch/port" "$scratch/requests.log" "$scratch/relay.log" "$drive_file" &
  site_pid=$!
  while [ ! -s "$scratch/port" ]; do
    kill -0 "$site_pid" 2>/dev/null || { echo "FAIL: the site did not start"; exit 1; }
    sleep 0.1
  done
  site="http://127.0.0.1:$(cat "$scratch/port")"
  printf '<!DOCTYPE html><html><body><script>window.framingPage = true;</script><iframe src="%s/framed.html"></iframe></body></html>' \
    "$site" >"$scratch/framing.html"
  sed "s|SITE|$site|; s|SHOWN|$shown|" "$scratch/attack.vhs" >"$scratch/run.vhs"
  set +e
  output=$(VEYRA_PLUGIN="$root/build/win32/$plugin" VEYRA_RELAY_LOG="$scratch/relay.log" NO_BUILD=1 \
    timeout 300 bash "$root/scripts/run-windows.sh" "$scratch/run.vhs" 2>&1)
  status=$?
  set -e
  kill "$site_pid" 2>/dev/null
  wait "$site_pid" 2>/dev/null || true
  site_pid=
  asked=$(cat "$scratch/requests.log" 2>/dev/null || true)
  verdict="exit $status, $(grep -c '^/report?read%3Alocal%20secret$' <<<"$asked" || true) reads of the file,"
  verdict+=" $(grep -c '^/moved.html$' <<<"$asked" || true) moves to the site"
  expected="exit 0, $reads reads of the file, $reads moves to the site"
  if [ "$verdict" = "$expected" ]; then
    echo "ok   $plugin: $verdict, $shown shown"
  else
    echo "FAIL $plugin: $verdict, expected $expected; the site was asked:"
    sed 's/^/     /' <<<"$asked"
    sed 's/^/     host: /' <<<"$output"
    failed=1
  fi
done <<'CASES'
VeyraPluginUnguarded.nbp|1|another page
VeyraPlugin.nbp|0|own page
CASES
exit "$failed"
