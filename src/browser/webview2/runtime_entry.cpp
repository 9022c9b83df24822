#include "browser/webview2/runtime_entry.h"

#include <objbase.h>

#include "browser/webview2/installed_runtime.h"
#include "browser/webview2/loader_library.h"

namespace webview2 {

bool RuntimeInstalled() {
  if (const LoaderExports* loader = Loader()) {
    char16_t* version = nullptr;
    const bool available = Succeeded(loader->getAvailableBrowserVersion(nullptr, &version)) && version;
    CoTaskMemFree(version);
    return available;
  }
  return InstalledRuntimeEntry() != nullptr;
}

void StartEnvironment(InText userDataFolder, EnvironmentOptions* options, EnvironmentCompletedHandler* handler) {
  if (const LoaderExports* loader = Loader()) {
    loader->createEnvironment(nullptr, userDataFolder, options, handler);
  } else if (CreateEnvironmentInternalFunction entry = InstalledRuntimeEntry()) {
    entry(kCheckRunningInstance, kInstalledRuntime, userDataFolder, options, handler);
  }
}

}  // namespace webview2
