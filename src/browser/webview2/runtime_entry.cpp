/*
 * Builds the ordered list of ways to create an environment and answers whether one exists. The
 * loader counts only when it also reports a runtime version; the installed runtimes follow it in
 * either case. Both kinds are wrapped in the same call shape, so the caller need not know which it
 * starts.
 */
#include "browser/webview2/runtime_entry.h"

#include <objbase.h>

#include "browser/webview2/installed_runtime.h"
#include "browser/webview2/loader_library.h"

namespace webview2 {

namespace {

// The loader's exports when it is there and finds a runtime.
const LoaderExports* LoaderWithRuntime() {
  const LoaderExports* loader = Loader();
  if (!loader) return nullptr;
  char16_t* version = nullptr;
  const bool available = Succeeded(loader->getAvailableBrowserVersion(nullptr, &version)) && version;
  // Runs on failure too, where the pointer is normally still null and freeing it does nothing.
  CoTaskMemFree(version);
  return available ? loader : nullptr;
}

}  // namespace

// The installed runtimes are looked up only when the loader finds none.
bool RuntimeInstalled() { return LoaderWithRuntime() || !InstalledRuntimes().empty(); }

std::vector<RuntimeWay> RuntimeWays() {
  std::vector<RuntimeWay> ways;
  if (const LoaderExports* loader = LoaderWithRuntime()) {
    // The lambda captures the function pointer by value, so it does not depend on the loader's
    // table or, below, on the loop's entry.
    const CreateEnvironmentFunction create = loader->createEnvironment;
    ways.push_back({kLoaderFileName, [create](InText userData, EnvironmentOptions* options,
                                              EnvironmentCompletedHandler* handler) {
                      // The null browser folder asks for an installed runtime instead of a fixed
                      // folder.
                      return create(nullptr, userData, options, handler);
                    }});
  }
  for (const InstalledRuntime& runtime : InstalledRuntimes()) {
    const CreateEnvironmentInternalFunction entry = runtime.entry;
    ways.push_back({runtime.folder, [entry](InText userData, EnvironmentOptions* options,
                                            EnvironmentCompletedHandler* handler) {
                      return entry(kCheckRunningInstance, kInstalledRuntime, userData, options, handler);
                    }});
  }
  return ways;
}

}  // namespace webview2
