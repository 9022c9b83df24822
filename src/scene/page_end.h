// The end of a scene's page. The scene keeps its slot, without a browser, until it is removed
// or created again (which makes a fresh one); its actions fail at once instead of waiting.
#pragma once

#include "browser/browser.h"
#include "scene/registry.h"

namespace scene {

// The page-end handler of one scene's browser: the message variable receives, once,
// page::messages::kRendererEnded, kBrowserEnded or kNavigatedEnded; the end of a browser the
// scene no longer holds (one it gave up for a fresh start) is not the scene's. A browser that went away takes the
// shared environment with it: the next scene makes a new one.
void OnPageEnded(SceneKey key, const browser::WebView* webView, browser::PageEnd end);

}  // namespace scene
