#!/usr/bin/env bash
# The relay runtime's client library called directly: a script runs through the relay and
# Chromium and answers through the message pump; WebResourceRequested is raised for the
# requests its filter takes alone, with the headers the browser sent, and the handler's
# response, put after a deferral, is what the page reads; a page of another host reads a host
# mapped allow, loads but cannot read one mapped deny-CORS (unless web security is off by the
# browser arguments) and gets nothing of one mapped deny; the navigations a page starts raise
# NavigationStarting, its iframe's on the frame FrameCreated reported, and a cancelled one
# leaves the page and the frame as they were; a call out of the runtime's order or on a slot it
# does not play ends the process with exit code 3, naming it.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
source "$(dirname "$0")/../expect_exit.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
relay="$root/build/linux/veyra-wine-relay"
[ -x "$relay" ] || { echo "FAIL: no $relay (build the linux preset)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$WIN32_BUILD/tests/win32/relay_runtime/client/EmbeddedBrowserWebView.dll" "$scratch/"
ln -s "$relay" "$scratch/veyra-wine-relay"
dll="Z:${scratch//\//\\}\\EmbeddedBrowserWebView.dll"
probe="$WIN32_BUILD/tests/win32/relay_runtime/probe/relay_order_probe.exe"
# The probe's page: one request its filter takes, one to the mapped folder, which it does not.
mkdir "$scratch/site"
cat >"$scratch/site/page.html" <<'PAGE'
<script>
const got = [];
const note = (text) => { got.push(text); if (got.length === 2) chrome.webview.postMessage(got.sort().join(' ')); };
fetch('https://files.example/data.txt').then((r) => r.text()).then((t) => note('fetched:' + t), () => note('fetched:refused'));
fetch('/missing.txt').then((r) => note('mapped:' + r.status), () => note('mapped:refused'));
</script>
PAGE
# Its second page moves its iframe, then itself, once the frame has loaded.
cat >"$scratch/site/frames.html" <<'PAGE'
<iframe id="frame" onload="this.onload = null; this.src = 'blocked.html'; location.href = 'elsewhere.html';"></iframe>
PAGE
# Its third page reads and loads a file of a host of each access kind, from another host.
printf 'mapped data' >"$scratch/site/data.txt"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"></svg>' >"$scratch/site/pic.svg"
cat >"$scratch/site/kinds.html" <<'PAGE'
<script>
const got = [];
const note = (text) => { got.push(text); if (got.length === 6) chrome.webview.postMessage(got.sort().join(' ')); };
for (const host of ['allow', 'denycors', 'deny']) {
  fetch(`https://${host}.example/data.txt`).then((r) => r.text()).then((t) => note(`read-${host}:${t.replace(' ', '_')}`),
    () => note(`read-${host}:refused`));
  const image = new Image();
  image.onload = () => note(`image-${host}:loaded`);
  image.onerror = () => note(`image-${host}:refused`);
  image.src = `https://${host}.example/pic.svg`;
}
</script>
PAGE
site="Z:${scratch//\//\\}\\site"

failed=0
while IFS='|' read -r case status text; do
  set +e
  output=$(timeout 120 wine "$probe" "$dll" "$case" "$site" 2>&1 | tr -d '\r')  # pipefail: wine's status
  seen=$?
  set -e
  expect_exit "$case" "$status" "$text" "$seen" "$output" || failed=1
done <<'CASES'
script|0|result 2
resources|0|message fetched:served by the probe mapped:404
resources|0|raised 1: https://files.example/data.txt GET origin=https://probe.example
kinds|0|message image-allow:loaded image-deny:refused image-denycors:loaded read-allow:mapped_data read-deny:refused read-denycors:refused
kinds-insecure|0|message image-allow:loaded image-deny:refused image-denycors:loaded read-allow:mapped_data read-deny:refused read-denycors:mapped_data
navigations|0|seen 3: frame:blocked.html main:elsewhere.html main:frames.html
navigations|0|frames created 1
navigations|0|shown "/frames.html about:blank"
close-twice|3|the plug-in called Controller.Close twice
after-close|3|the plug-in called Controller.put_Bounds on a closed controller
unexpected-slot|3|called slot 7, which the double does not expect
CASES
exit "$failed"
