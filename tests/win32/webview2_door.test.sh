#!/usr/bin/env bash
# The WebView2 backend of the browser door, driven by a probe over the loader double: runtime
# detection, completions only from the message pump, options, handlers and references.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
probe="$DOUBLE_BUILD/webview2_door_probe.exe"

expect_lines() {  # the probe's output must hold each line, in this order
  local output=$1; shift
  printf '%s\n' "$@" >"$scratch/wanted"
  local missing
  missing=$(awk 'BEGIN { i = 0 } NR == FNR { want[n++] = $0; next } i < n && $0 == want[i] { i++ }
                 END { if (i < n) print want[i] }' "$scratch/wanted" - <<<"$output")
  [ -z "$missing" ] || { sed 's/^/  probe: /' <<<"$output"; fail "probe did not print, in order: $missing"; }
}

# Without WebView2Loader.dll, and with a loader that finds no runtime.
bare=$(make_folder bare bare "$probe")
expect_lines "$(run_logged "$bare/webview2_door_probe.exe")" "runtime not available"
with=$(make_folder with "$probe")
echo '<!DOCTYPE html><title>page</title>' >"$with/index.html"
expect_lines "$(WEBVIEW2_DOUBLE_FAIL=version run_logged "$with/webview2_door_probe.exe")" "runtime not available"
log_has "GetAvailableCoreWebView2BrowserVersionString folder=null"
log_lacks "CreateCoreWebView2EnvironmentWithOptions"

# The whole path; each completion waits for the pump, page messages arrive in order, texts
# cross as UTF-16 beyond the first plane.
output=$(WEBVIEW2_DOUBLE_RESULT='{"x":"a \"q\" Größe","n":[1,2]}' \
  WEBVIEW2_DOUBLE_MESSAGES='ready|<not-a-string>|clicked:Würfel ✓ 😀' \
  run_logged "$with/webview2_door_probe.exe" 'getPosition("Würfel 😀")')
expect_lines "$output" "runtime available" \
  "environment pending until pumped" "environment ok" \
  "controller pending until pumped" "controller ok" "webview ok" "can map hosts" \
  "ready pending until pumped" 'message "ready"' "message that is not a string" 'message "clicked:Würfel ✓ 😀"' \
  "script pending until pumped" 'script ok {"x":"a \"q\" Größe","n":[1,2]}' "released"
log_has "CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
log_has "WebView shows \"$(windows_path "$with" | sed 's/\\/\\\\/g')\\\\index.html\" bytes=35"
log_has 'options arguments="--probe-argument --second"'
log_has 'options target="124.0.2478.35"'
log_has 'options language=""'
log_has "options singleSignOn=0"
log_has "options query own=S_OK"
log_has "options query unknown=S_OK"
log_has "options query newer=E_NOINTERFACE null"
log_has "Environment.CreateCoreWebView2Controller parent=window"
log_has "Controller.put_Bounds 0,0,320,240"
log_has "Controller.put_IsVisible 1"
log_has 'WebView.add_WebResourceRequested token=1'
log_has 'WebView.AddWebResourceRequestedFilter "https://veyra-drive-c.example/*" context=0'
log_lacks 'host="veyra-drive-c.example"'
grep -qE '^WebView3\.SetVirtualHostNameToFolderMapping host="veyra-page\.example" folder=".*" access=2$' \
  "$scratch/log.txt" || fail "the page host is not mapped deny-CORS"
log_has 'WebView.ExecuteScript "getPosition(\"Würfel 😀\")"'
log_has 'WebView.ExecuteScript "void 0" without handler'
# Every handler is released to its end once the browser is done with it; so is every object.
for handler in environment controller; do log_has "deliver $handler created returned=S_OK handler-left=0"; done
log_has 'deliver script result "{\"x\":\"a \\\"q\\\" Größe\",\"n\":[1,2]}" returned=S_OK handler-left=0'
log_count 3 "WebMessageEventArgs destroyed"
log_order "Controller.Close" "Controller destroyed"
for object in Controller WebView Environment; do log_has "$object destroyed"; done
log_lacks "error:"

# Failures reported by the browser reach the door as failures; a browser without host
# mapping is answered with "cannot map hosts" and still navigates.
expect_lines "$(WEBVIEW2_DOUBLE_FAIL=environment run_logged "$with/webview2_door_probe.exe")" "environment failed"
log_has "deliver environment failure returned=E_FAIL handler-left=0"
expect_lines "$(WEBVIEW2_DOUBLE_FAIL=controller run_logged "$with/webview2_door_probe.exe")" "controller failed"
log_has "deliver controller failure returned=E_FAIL handler-left=0"
log_has "Environment destroyed"
expect_lines "$(WEBVIEW2_DOUBLE_FAIL=script,mapping run_logged "$with/webview2_door_probe.exe")" \
  "cannot map hosts" 'message "ready"' "script failed" "released"
log_has "WebView.NavigateToString length=35"
log_lacks "SetVirtualHostNameToFolderMapping"
log_has "deliver script failure returned=S_OK handler-left=0"
log_lacks "error:"
echo "webview2 door: all cases passed"
