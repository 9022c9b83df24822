// The installed Evergreen runtimes, found without WebView2Loader.dll: each version folder
// recorded in the registry (per machine, then per user, in the 32-bit view) and its client
// library there.
#pragma once

#include <string>
#include <vector>

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

struct InstalledRuntime {
  std::u16string folder;  // the runtime's version folder
  CreateEnvironmentInternalFunction entry;
};

// The registered runtimes new enough whose client library loads and exports the environment
// entry, per machine first; read afresh on every call.
std::vector<InstalledRuntime> InstalledRuntimes();

}  // namespace webview2
