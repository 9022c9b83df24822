#!/usr/bin/env bash
# How the real VeyraPlugin.nbp finds a runtime without WebView2Loader.dll: the installed runtime
# registered per machine or per user (32-bit view, a plain or an expandable text), its client
# library's entry, the per-user data folder; a runtime older than the targeted version (all
# four numbers count), or none usable, gives the runtime message.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
bare=$(make_folder bare bare "$WIN32_BUILD/VeyraPlugin.nbp")

ready='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 10000'
refusal='rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
expectbox "WebView2 Runtime required.*"'

# registrations (hive:version[:option], blank for none; options as install_runtime takes them) | outcome
while IFS='|' read -r registrations outcome; do
  echo "case: ${registrations:-no runtime} -> $outcome"
  register_only $registrations
  case "$outcome" in
    ready)
      run_script "$bare" "$ready"
      log_count 1 "CreateWebViewEnvironmentWithOptionsInternal checkRunningInstance=1 runtimeType=0 userData=$user_data"
      log_has 'options target="124.0.2478.35"'
      log_has "user data folder $user_data written"
      log_has "deliver environment created returned=S_OK handler-left=0"
      log_lacks "error:" ;;
    refused)
      run_script "$bare" "$refusal"
      [ ! -e "$scratch/log.txt" ] || fail "a runtime was used with registrations: $registrations" ;;
  esac
done <<'CASES'
HKLM:124.0.2478.80|ready
HKCU:124.0.2478.80|ready
HKLM:125.0.2535.51|ready
HKLM:124.0.2478.35|ready
HKLM:124.0.2400.1 HKCU:124.0.2478.80|ready
|refused
HKLM:124.0.2477.99|refused
HKCU:90.0.818.66|refused
HKLM:124.0.2478.80:without-library|refused
HKLM:1.0.9999.0|refused
HKCU:0.0.2478.0|refused
HKLM:124.0.2478.34|refused
HKLM:200.0.999.1|ready
HKCU:124.0.2478.80:expand|ready
CASES

# The loader, when it is there, comes first; the environment is asked for with our user data
# folder, so a default folder that cannot be written does not stop the scene.
unregister_runtimes
install_runtime HKLM 124.0.2478.80
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
WEBVIEW2_DOUBLE_FAIL=default-user-data run_script "$plugin" "$ready"
log_has "CreateCoreWebView2EnvironmentWithOptions folder=null userData=$user_data"
log_lacks "CreateWebViewEnvironmentWithOptionsInternal"
log_lacks "refused"
WEBVIEW2_DOUBLE_FAIL=default-user-data run_script "$bare" "$ready"
log_has "CreateWebViewEnvironmentWithOptionsInternal checkRunningInstance=1 runtimeType=0 userData=$user_data"
log_lacks "refused"
echo "webview2 runtime: all cases passed"
