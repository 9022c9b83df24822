// The completion and event handlers handed to the browser: reference-counted COM objects
// holding the door's callbacks. Each function returns a new handler with one reference for
// the caller.
#pragma once

#include "browser/webview2/webview2_interfaces.h"
#include "browser/browser.h"

namespace webview2 {

EnvironmentCompletedHandler* NewEnvironmentHandler(browser::EnvironmentDone done);
ControllerCompletedHandler* NewControllerHandler(browser::ControllerDone done);
WebMessageHandler* NewWebMessageHandler(browser::MessageHandler handler);
// Tells `handler` once, when a failure ends the page (the browser or the page's renderer exited).
ProcessFailedHandler* NewProcessFailedHandler(browser::PageEndHandler handler);
ScriptCompletedHandler* NewScriptHandler(browser::ScriptDone done);

}  // namespace webview2
