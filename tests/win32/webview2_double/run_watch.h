// Ends a run in which the plug-in calls the double wrongly, instead of letting it hang: a
// crash (Wine would start its debugger and wait) is logged with the last call and ends the
// process at once, and a process still running at the deadline (WEBVIEW2_DOUBLE_DEADLINE
// seconds after its environment was asked for, 50 by default) ends there. Both log an
// "error:" line and print it on stderr; the exit code is 3.
#pragma once

namespace webview2_double {

void WatchRun();  // once per process; later calls do nothing

}  // namespace webview2_double
