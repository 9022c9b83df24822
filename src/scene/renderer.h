// The two completions of renderer creation. Each carries the key of the scene it was started
// for and the rectangle window; a completion whose scene is gone closes what it brought.
#pragma once

#include "browser/browser.h"
#include "scene/registry.h"

namespace scene {

// Starts the browser of a scene whose slot is taken: the environment first when none is shared.
void StartSceneBrowser(SceneKey key, platform::Window window);
// Maps one host per existing drive root.
void MapDriveHosts(browser::WebView* webView);
// Maps the network shares from the `mapped`-th on (network_shares.h); gives how many are mapped.
std::size_t MapShareHosts(browser::WebView* webView, std::size_t mapped);
// Deploys the ScenePage and navigates to it; without a cache folder, serves the page from text at
// the same address and navigates there. True when the page is served (deployed).
bool OpenScenePage(browser::WebView* webView);

void OnEnvironmentCreated(SceneKey key, platform::Window window, bool ok, browser::Environment* environment);
void OnControllerCreated(SceneKey key, platform::Window window, bool ok, browser::Controller* controller);

}  // namespace scene
