// The completion and event handlers handed to the browser: reference-counted COM objects
// holding the door's callbacks. Each function returns a new handler with one reference for
// the caller.
#pragma once

#include <functional>
#include <memory>

#include "browser/webview2/own_documents.h"
#include "browser/webview2/webview2_interfaces.h"
#include "browser/browser.h"

namespace webview2 {

// What a creation completed with: a success with the object, borrowed (the receiver adds a
// reference to keep it), or a failure code and nullptr (E_POINTER for a success without one).
template <typename Interface>
using Completed = std::function<void(Hresult result, Interface* created)>;

EnvironmentCompletedHandler* NewEnvironmentHandler(Completed<Environment> done);
ControllerCompletedHandler* NewControllerHandler(Completed<Controller> done);
// Tells `handler` the messages of the browser's own documents (`own`; none when null).
WebMessageHandler* NewWebMessageHandler(browser::MessageHandler handler, std::shared_ptr<OwnDocuments> own);
// Cancels each main frame navigation that is not the plug-in's own.
NavigationStartingHandler* NewNavigationStartingHandler(std::shared_ptr<OwnDocuments> own);
// Tells `handler` once, when a failure ends the page (the browser or the page's renderer exited).
ProcessFailedHandler* NewProcessFailedHandler(browser::PageEndHandler handler);
ScriptCompletedHandler* NewScriptHandler(browser::ScriptDone done);

}  // namespace webview2
