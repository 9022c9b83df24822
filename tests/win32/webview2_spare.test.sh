#!/usr/bin/env bash
# The spare page of the real VeyraPlugin.nbp over the WebView2 loader double: made hidden under
# the host's main window once the host has idled after a scene's "ready", and moved under the
# next scene's rectangle when that scene takes it; switched off, and dropped when its page
# cannot run the script that starts it as the scene.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")

two_scenes='rect Rectangle1 320 240
rect Rectangle2 200 100
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
wait 2000
VeyraCreate Rectangle2 [Msg2]
waitfor [Msg2] ready 10000
VeyraGetPosition Rectangle2 box1 [Position]
expect [Position] "1.000,2.000,3.000"'

WEBVIEW2_DOUBLE_RESULT='"1.000,2.000,3.000"' run_script "$plugin" "$two_scenes"
log_count 2 "Environment.CreateCoreWebView2Controller parent=window"
# The spare takes the size of the scene whose "ready" it followed, and is hidden.
log_count 2 "Controller.put_Bounds 0,0,320,240"
log_has "Controller.put_IsVisible 0"
log_count 1 "Controller.put_ParentWindow window"
log_order "Controller.put_ParentWindow window" "Controller.put_Bounds 0,0,200,100"
log_order "Controller.put_Bounds 0,0,200,100" 'WebView.ExecuteScript "startTakenScene()"'
log_count 3 'deliver message "ready" returned=S_OK'
log_lacks "Controller.Close"
log_lacks "error:"

VEYRA_NO_SPARE_PAGE=1 WEBVIEW2_DOUBLE_RESULT='"1.000,2.000,3.000"' run_script "$plugin" "$two_scenes"
log_count 2 "Environment.CreateCoreWebView2Controller parent=window"
log_lacks "Controller.put_IsVisible 0"
log_lacks "put_ParentWindow"
log_lacks "startTakenScene"

# Every script fails, in its completion or at the call (the browser gone): the taken spare is
# closed and the scene gets a browser of its own.
for failure in script script-call; do
  WEBVIEW2_DOUBLE_FAIL=$failure run_script "$plugin" "${two_scenes%expect*}"
  log_count 3 "Environment.CreateCoreWebView2Controller parent=window"
  log_order 'WebView.ExecuteScript "startTakenScene()"' "Controller.Close"
  log_count 1 "Controller.Close"
  log_count 3 'WebView.Navigate "https://scene.veyra.example/index.html"'
  log_lacks "error:"
done
echo "webview2 spare: all cases passed"
