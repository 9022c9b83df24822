#!/usr/bin/env bash
# The real VeyraPlugin.nbp over the WebView2 doubles when a browser process fails: a scene whose
# page ended (its renderer or the whole browser exited) is told once in its message variable,
# its actions stop reaching the browser, and VeyraCreate makes it again (from a new environment
# after the browser exited); a failure that leaves the page running changes nothing.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
scripts_of() { grep -c '^WebView\.ExecuteScript ' "$scratch/log.txt" || true; }

# The first script (Rectangle1's first VeyraGetPosition) raises the failure.
# kind | Rectangle1's message | Rectangle2's message | environments made | scripts reaching the browser
while IFS='|' read -r kind message other environments scripts; do
  echo "case: process failed kind $kind"
  case "$message" in
    none) after='expect [Position] "1.000,2.000,3.000"' ;;
    *) after="waitfor [SceneMsg] $message 10000
VeyraGetPosition Rectangle1 box1 [Position]
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] \"1.000,2.000,3.000\"" ;;
  esac
  case "$other" in
    none) neighbour='VeyraGetPosition Rectangle2 box1 [Other]
expect [Other] "1.000,2.000,3.000"' ;;
    *) neighbour="waitfor [Msg2] $other 10000" ;;
  esac
  VEYRA_NO_SPARE_PAGE=1 WEBVIEW2_DOUBLE_PROCESS_FAILED=$kind:getPosition WEBVIEW2_DOUBLE_RESULT='"1.000,2.000,3.000"' run_script "$plugin" "
rect Rectangle1 320 240
rect Rectangle2 200 100
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraCreate Rectangle2 [Msg2]
waitfor [Msg2] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
$after
$neighbour
wait 100"
  log_has "process failure kind=$kind"
  browsers=2
  [ "$message" = none ] || browsers=3
  log_count "$browsers" "WebView.add_ProcessFailed token=1"
  log_count "$environments" "CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
  [ "$(scripts_of)" = "$scripts" ] || fail "$(scripts_of) scripts reached the browser, expected $scripts"
  log_lacks "error:"
  case "$message" in
    none) log_lacks "Controller.Close" ;;
    *) log_has "deliver process failed kind=$kind returned=S_OK"
       log_count 1 "Controller.Close"
       log_lacks "Environment's browser process has exited" ;;
  esac
done <<'CASES'
1|error:scene_ended:renderer|none|1|3
0|error:scene_ended:browser|error:scene_ended:browser|2|2
6|none|none|1|2
2|none|none|1|2
3|none|none|1|2
CASES
# With the spare page on: a browser process that exits takes the parked spare with it; the
# scene made again starts from a new environment instead of taking the dead spare.
VEYRA_NO_SPARE_PAGE=0 WEBVIEW2_DOUBLE_PROCESS_FAILED=0:getPosition WEBVIEW2_DOUBLE_RESULT='"1.000,2.000,3.000"' \
run_script "$plugin" '
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
wait 2500
VeyraGetPosition Rectangle1 box1 [Position]
waitfor [SceneMsg] error:scene_ended:browser 10000
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] "1.000,2.000,3.000"'
log_order "Controller.put_IsVisible 0" "process failure kind=0"  # the spare, parked
log_count 2 "deliver process failed kind=0 returned=S_OK"  # the scene's browser and the spare's
log_count 2 "Controller.Close"
log_count 2 "CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
log_lacks 'WebView.ExecuteScript "startTakenScene()"'
log_lacks "Environment's browser process has exited"
log_lacks "error:"
echo "webview2 page end: all cases passed"
