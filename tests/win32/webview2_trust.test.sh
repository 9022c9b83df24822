#!/usr/bin/env bash
# The real VeyraPlugin.nbp over the WebView2 loader double, which raises NavigationStarting for
# each navigation of a main frame, from the message loop, and honours its cancel: the plug-in's
# own navigations (its page served, or as a text) go on; a navigation the page starts itself
# (a link, a script, a framed web page moving the top frame) is cancelled, so the page stays,
# the scene keeps working and nothing of the other document reaches the host. Each iframe is
# judged by its own NavigationStarting. Drive files are the plug-in's to serve, through
# WebResourceRequested: the double's page reads them as the browser would, with the Origin
# header it would send, so a framed web page that reads one shows as a failure.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"

plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
moved='https://veyra-drive-c/local_page.html'
for page in served text; do
  steps=""
  [ "$page" = text ] && steps=mapping  # no host mapping: the page is handed over as a text
  # The second script's result comes after the message the other document would post.
  WEBVIEW2_DOUBLE_FAIL=$steps WEBVIEW2_DOUBLE_RESULT='"still here"' \
  WEBVIEW2_DOUBLE_PAGE_NAVIGATES="$moved|loaded:fake-from-web" run_script "$plugin" '
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] "still here"
VeyraGetPosition Rectangle1 box1 [Again]
expect [Again] "still here"
expect [SceneMsg] ready'
  log_has "page navigates to \"$moved\""
  log_has "navigation cancelled \"$moved\""
  log_count 1 "navigation cancelled \"$moved\""
  log_lacks "WebView shows the page's own navigation"
  log_lacks 'deliver message "loaded:fake-from-web"'
  log_has 'deliver message "ready" returned=S_OK'
  log_lacks "error:"
  echo "ok   $page page: the page's own navigation is cancelled and the scene stays"
done

# An iframe of the scene's page, judged per navigation: it reaches a drive or the page host only
# from a document of the scene's own, so a framed web page cannot move itself there.
web='http://127.0.0.1:8000/framed.html'
drive='https://veyra-drive-c/local_page.html'
while IFS=';' read -r name navigations shown cancelled; do
  WEBVIEW2_DOUBLE_RESULT='"still here"' WEBVIEW2_DOUBLE_PAGE_FRAME="$navigations" run_script "$plugin" '
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] "still here"'
  log_has "page makes an iframe"
  log_count 1 "WebView4.add_FrameCreated token=1"
  log_has "Frame2.add_NavigationStarting token=1"
  for uri in $shown; do log_has "frame shows \"$uri\""; done
  for uri in $cancelled; do log_has "frame navigation cancelled \"$uri\""; done
  [ -n "$cancelled" ] || log_lacks "frame navigation cancelled"
  log_lacks "error:"
  echo "ok   iframe: $name"
done <<CASES
its own frame goes to a drive page, then to the page host;$drive|https://scene.veyra.example/index.html;$drive https://scene.veyra.example/index.html;
its own frame shows a site;$web;$web;
its own frame shows about:blank, then a drive page;about:blank|$drive;about:blank $drive;
a framed site cannot move itself onto a drive;$web|$drive;$web;$drive
a framed site cannot move itself onto the page host;$web|https://SCENE.veyra.example/index.html;$web;https://SCENE.veyra.example/index.html
a framed site that moves to another site cannot go on to a drive;$web|https://elsewhere.example/|$drive;$web https://elsewhere.example/;$drive
CASES
# Who reads a drive file. The page and its iframe make their requests once the iframe has
# navigated; each line says the Origin header sent and what the document got.
drive_folder="$scratch/drive"
mkdir -p "$drive_folder/sub"
printf 'local secret' >"$drive_folder/secret.txt"
printf '<!DOCTYPE html><title>own</title>' >"$drive_folder/page.html"
head -c 300000 /dev/zero | tr '\0' 'm' >"$drive_folder/model.bin"  # read in several parts
drive_url="https://veyra-drive-z${drive_folder}"
secret="$drive_url/secret.txt"
page_host='https://scene.veyra.example'
while IFS=';' read -r frame request outcome; do
  WEBVIEW2_DOUBLE_RESULT='"still here"' WEBVIEW2_DOUBLE_PAGE_FRAME="$frame" WEBVIEW2_DOUBLE_PAGE_REQUESTS="$request" \
    run_script "$plugin" '
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] "still here"'
  document=${request%% *}
  rest=${request#* }
  kind=${rest%% *}
  address=${rest#* }
  grep -qxE -- "$document $kind \"$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$address")\" $outcome" "$scratch/log.txt" ||
    fail "$request: not $outcome"
  log_lacks "error:"
  echo "ok   $request: $outcome"
done <<CASES
$web;page fetch $secret;origin="$page_host" answered by the plug-in: read 12 bytes "local secret"
$web;page fetch $drive_url/model.bin;origin="$page_host" answered by the plug-in: read 300000 bytes "m{40}"
$web;page img $secret;origin=none answered by the plug-in: loaded 12 bytes "local secret"
$web;page fetch $drive_url/missing.txt;origin="$page_host" answered by the plug-in: read status=404
$web;page fetch $drive_url/sub/..%5Csecret.txt;origin="$page_host" answered by the plug-in: unreadable, no CORS permission status=403
$web;page fetch $drive_url/sub%2F..%2Fsecret.txt;origin="$page_host" answered by the plug-in: unreadable, no CORS permission status=403
$web;frame fetch $secret;origin="http://127.0.0.1:8000" answered by the plug-in: unreadable, no CORS permission status=403
$web;sandboxed fetch $secret;origin="null" answered by the plug-in: unreadable, no CORS permission status=403
$web;frame img $secret;origin=none answered by the plug-in: loaded 12 bytes "local secret"
$web;frame fetch $page_host/index.html;origin="http://127.0.0.1:8000": unreadable, no CORS permission status=200
$drive_url/page.html;frame fetch $secret;origin=none answered by the plug-in: read 12 bytes "local secret"
$drive_url/page.html;frame fetch https://veyra-drive-c/windows/win.ini;origin="https://veyra-drive-z" answered by the plug-in: read [0-9]+ bytes .*
CASES
echo "webview2 trust: all cases passed"
