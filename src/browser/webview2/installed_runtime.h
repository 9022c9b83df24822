// The installed Evergreen runtime, found without WebView2Loader.dll: its version folder from
// the registry (per machine, then per user, in the 32-bit view) and its client library there.
#pragma once

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// The client library's environment entry, or nullptr while no runtime new enough is
// registered or its library cannot be loaded; a miss is tried again on the next call.
CreateEnvironmentInternalFunction InstalledRuntimeEntry();

}  // namespace webview2
