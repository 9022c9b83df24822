// WebView2Loader.dll, loaded at run time so that a machine without it still loads the plug-in.
#pragma once

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

struct LoaderExports {
  GetVersionFunction getAvailableBrowserVersion;
  CreateEnvironmentFunction createEnvironment;
};

// The loader's exports, or nullptr while the library or one of them cannot be found. The copy
// beside the plug-in comes first, then the system's search order; a miss is tried again later.
const LoaderExports* Loader();

}  // namespace webview2
