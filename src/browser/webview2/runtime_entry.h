// The way into the WebView2 runtime: WebView2Loader.dll when it is found (beside the plug-in or
// on the search path), otherwise the installed runtime's client library.
#pragma once

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// True when a runtime can serve us: the loader reports a version, or, without the loader, an
// installed runtime new enough is registered and its client library loads.
bool RuntimeInstalled();

// Starts creating an environment whose completion arrives through the message loop. With no
// way into a runtime nothing starts, and the handler is never called.
void StartEnvironment(InText userDataFolder, EnvironmentOptions* options, EnvironmentCompletedHandler* handler);

}  // namespace webview2
