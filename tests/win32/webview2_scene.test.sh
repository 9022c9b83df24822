#!/usr/bin/env bash
# The real VeyraPlugin.nbp in veyra-host.exe over the WebView2 loader double: the runtime
# message without a runtime, and the whole scene path through the Win32 message pump, from
# VeyraCreate to a script result in a host variable.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"

# No loader beside the plug-in, and a loader that finds no runtime: the refusal, no browser.
refusal='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
expectbox "WebView2 Runtime required.*"
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] ""'
run_script "$(make_folder bare bare "$WIN32_BUILD/VeyraPlugin.nbp")" "$refusal"
[ ! -e "$scratch/log.txt" ] || fail "a loader was used"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
WEBVIEW2_DOUBLE_FAIL=version run_script "$plugin" "$refusal"
log_lacks "CreateCoreWebView2EnvironmentWithOptions"

# Two scenes over one environment. The script right after VeyraCreate waits for "ready" by
# pumping, which brings environment, controller and page message; a message that is not a
# string leaves the message variable alone; texts arrive as UTF-8. Creating a scene again
# closes the old browser first.
WEBVIEW2_DOUBLE_RESULT='"0.000,0.500,0.000 ✓"' WEBVIEW2_DOUBLE_MESSAGES='ready|clicked:Würfel 😀|<not-a-string>' \
run_script "$plugin" '
rect Rectangle1 320 240
rect Rectangle2 200 100
VeyraCreate Rectangle1 [SceneMsg]
VeyraGetPosition Rectangle1 Würfel [Position]
wait 300
expect [Position] "0.000,0.500,0.000 ✓"
expect [SceneMsg] "clicked:Würfel 😀"
VeyraCreate Rectangle2 [Msg2]
waitfor [Msg2] ready 10000
VeyraCreate Rectangle1 [SceneMsg]
wait 300
VeyraDelete Rectangle1
wait 100'
log_count 1 "CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
log_has 'options arguments="--disable-features=BlockInsecurePrivateNetworkRequests,PrivateNetworkAccessRespectPreflightResults,LocalNetworkAccessChecks"'
log_has 'options target="124.0.2478.35"'
log_has "options query newer=E_NOINTERFACE null"
log_count 3 "Environment.CreateCoreWebView2Controller parent=window"
log_count 2 "Controller.put_Bounds 0,0,320,240"
log_count 1 "Controller.put_Bounds 0,0,200,100"
log_count 3 "Controller.put_IsVisible 1"
awk '/^Controller\.Close$/ && !closed { closed = NR } /^Environment\.CreateCoreWebView2Controller/ && ++asked == 3 { third = NR }
     END { exit !(closed && third && closed < third) }' "$scratch/log.txt" || fail "the old browser was not closed before the new one was asked for"
log_count 2 "Controller.Close"
# Drives are served by the plug-in, the page host is mapped deny-CORS.
log_has 'WebView.AddWebResourceRequestedFilter "https://veyra-drive-c/*" context=0'
log_lacks 'access=1'

page_host=$(sed -nE 's/^WebView3\.SetVirtualHostNameToFolderMapping host="([^"]+)" folder=".*\\\\VeyraPlugin\\\\" access=2$/\1/p' \
  "$scratch/log.txt" | head -1)
[ -n "$page_host" ] || fail "the page folder is not mapped"
log_count 3 "WebView.Navigate \"https://$page_host/index.html\""
log_order 'deliver message "ready"' "WebView.ExecuteScript"
grep -qE '^WebView\.ExecuteScript ".*Würfel.*"$' "$scratch/log.txt" || fail "no script for the object Würfel"
log_has 'deliver script result "\"0.000,0.500,0.000 ✓\"" returned=S_OK handler-left=0'
for handler in environment controller; do log_has "deliver $handler created returned=S_OK handler-left=0"; done
log_order "Controller.Close" "Controller destroyed"
log_lacks "error:"
# The host ends with Rectangle2's scene alive: nothing of it, nor the environment, is released
# while the process ends.
log_count 2 "Controller destroyed"
log_lacks "Environment destroyed"

# A browser without host mapping gets the page as a whole text, answered from memory at the page's
# address, a filter for that one address; a failed script leaves the result variable as it was.
WEBVIEW2_DOUBLE_FAIL=mapping,script run_script "$plugin" '
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000
VeyraGetPosition Rectangle1 box1 [Position]
wait 300
expect [Position] ""'
log_has 'WebView.AddWebResourceRequestedFilter "https://scene.veyra.example/index.html" context=0'
grep -qE "^WebView shows the plug-in's document bytes=[1-9][0-9]{5,}$" "$scratch/log.txt" || fail "no page text served"
log_lacks "NavigateToString"
log_lacks "SetVirtualHostNameToFolderMapping"
log_has "deliver script failure returned=S_OK handler-left=0"
log_lacks "error:"
echo "webview2 scene: all cases passed"
