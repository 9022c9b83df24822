#!/usr/bin/env bash
# The real VeyraPlugin.nbp when a runtime fails to start: each way in (the loader, then each
# registered runtime) that refuses the start, reports a failed completion or never completes
# gives way to the next; when none is left, one message box with each way's code, however many
# scenes waited, and the next scene tries again. A failed controller creation is shown too.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
bare=$(make_folder bare bare "$WIN32_BUILD/VeyraPlugin.nbp")
# The plug-in beside a loader double that fails STEP (the runtime client doubles do not).
loader_failing() {  # step
  local folder
  folder=$(make_folder "loader-$1" "$WIN32_BUILD/VeyraPlugin.nbp")
  printf '%s' "$1" >"$folder/double-fail.txt"
  echo "$folder"
}
loader_start="CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
runtime_start="CreateWebViewEnvironmentWithOptionsInternal checkRunningInstance=1 runtimeType=0 userData=$user_data"

# Two scenes wait for one start that fails, a third one later starts again; none gets a browser.
failed_twice() {  # the box's text
  printf '%s\n' 'rect Rectangle1 320 240' 'rect Rectangle2 200 100' 'rect Rectangle3 200 100' \
    'VeyraCreate Rectangle1 [Msg1]' 'VeyraCreate Rectangle2 [Msg2]' 'wait 1500' \
    "expectbox \"$1\" 1" 'VeyraCreate Rectangle3 [Msg3]' 'wait 1500' "expectbox \"$1\" 2" \
    'VeyraGetPosition Rectangle1 box1 [Position]' 'expect [Position] ""'
}
ready='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 40000'

# The loader, failing each way, and nothing registered behind it.
# failing step | code in the box
while IFS='|' read -r step code; do
  echo "case: the loader's start, $step"
  unregister_runtimes
  run_script "$(loader_failing "$step")" "$(failed_twice "WebView2 Runtime could not start: error $code (WebView2Loader.dll)")"
  log_count 2 "$loader_start"
  log_lacks "Environment.CreateCoreWebView2Controller"
  log_lacks "error:"
done <<'CASES'
start-refused|0x80070002
environment|0x80004005
CASES

# Registered runtimes: a failing one gives way to the next; when both fail, one box names both.
# registrations (hive:version[:option]) | loader failure (blank: no loader) | starts of the runtime entry | outcome
while IFS='|' read -r registrations loader_failure starts outcome; do
  echo "case: $registrations, loader ${loader_failure:-absent} -> $outcome"
  register_only $registrations
  folder=$bare
  [ -z "$loader_failure" ] || folder=$(loader_failing "$loader_failure")
  case "$outcome" in
    ready) run_script "$folder" "$ready"
           log_has "deliver environment created returned=S_OK handler-left=0" ;;
    *) run_script "$folder" "$(failed_twice "$outcome")" ;;
  esac
  log_count "$starts" "$runtime_start"
  log_lacks "error:"
done <<'CASES'
HKLM:124.0.2478.80|start-refused|1|ready
HKLM:124.0.2478.80|environment|1|ready
HKLM:124.0.2478.80:fail=environment HKCU:125.0.2535.51||2|ready
HKLM:124.0.2478.80:fail=start-refused HKCU:125.0.2535.51||2|ready
HKLM:124.0.2478.80:fail=start-silent HKCU:125.0.2535.51||2|ready
HKLM:124.0.2478.80:fail=environment HKCU:125.0.2535.51:fail=start-refused||4|WebView2 Runtime could not start: error 0x80004005 (Z:*
CASES

# The whole text when every way fails, the loader by its deadline: one line per way, in the
# order tried.
register_only HKLM:124.0.2478.80:fail=environment HKCU:125.0.2535.51:fail=start-refused
escaped() { windows_path "$(ls -dt "$scratch"/runtime.*/"$1" | head -1)" | sed 's/\\/\\\\/g'; }
first=$(escaped 124.0.2478.80)
second=$(escaped 125.0.2535.51)
run_script "$(loader_failing start-silent)" "rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitbox \"WebView2 Runtime could not start: *\" 40000
expectbox \"WebView2 Runtime could not start: error 0x800705B4 (WebView2Loader.dll)\\nerror 0x80004005 ($first)\\nerror 0x80070002 ($second)\" 1"
log_count 1 "$loader_start"
log_count 2 "$runtime_start"

# A controller that cannot be made is shown, with its code; the scene does not wait for it.
unregister_runtimes
for step in controller controller-refused; do
  echo "case: $step"
  WEBVIEW2_DOUBLE_FAIL=$step run_script "$plugin" 'rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitbox "WebView2 could not create the browser: *" 20000
expectbox "WebView2 could not create the browser: error 0x80004005" 1
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] ""'
  log_count 1 "Environment.CreateCoreWebView2Controller parent=window"
  log_lacks "WebView.ExecuteScript"
done
# A controller whose completion never comes fails alone after 60 s, as a timeout, in one box;
# a scene created after it is made.
echo "case: controller-silent"
WEBVIEW2_DOUBLE_DEADLINE=120 WEBVIEW2_DOUBLE_FAIL=controller-silent run_script "$plugin" 'rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitbox "WebView2 could not create the browser: error 0x800705B4" 90000
expectbox "WebView2 could not create the browser: *" 1
VeyraGetPosition Rectangle1 box1 [Position]
expect [Position] ""'
log_has "controller request accepted, never completed"
log_lacks "WebView.ExecuteScript"
echo "webview2 runtime failures: all cases passed"
