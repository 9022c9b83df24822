// The ways into the WebView2 runtime, in the order they are tried: WebView2Loader.dll when it
// is found (beside the plug-in or on the search path), then each installed runtime's client
// library.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// True when a runtime can serve us: the loader reports a version, or an installed runtime new
// enough is registered and its client library loads.
bool RuntimeInstalled();

struct RuntimeWay {
  std::u16string name;  // for the author: the loader's file name or the runtime's folder
  // Starts an environment creation whose completion arrives through the message loop.
  std::function<Hresult(InText userDataFolder, EnvironmentOptions* options, EnvironmentCompletedHandler* handler)>
      start;
};
std::vector<RuntimeWay> RuntimeWays();

}  // namespace webview2
