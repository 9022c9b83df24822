// Scripts the runtime refused at the call (a browser that has gone away answers so): their
// completions still report the failure, later, from the message loop, as any completion does.
#pragma once

#include "browser/browser.h"

namespace webview2 {

void ReportFailedScript(browser::ScriptDone done);

}  // namespace webview2
