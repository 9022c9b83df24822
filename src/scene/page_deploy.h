// The ScenePage: its text, and its deployment into the cache folder under the page host.
#pragma once

#include <string>

#include "scene/browser.h"

namespace scene {

std::string BuildScenePage();

// The cache folder: the user's temporary folder followed by "VeyraPlugin" and a separator.
std::u16string CacheFolder();

// Maps the page host to the cache folder and writes index.html there. False, with nothing
// mapped or written, when the page file's path would not fit in 260 UTF-16 units; the
// caller then shows the page from text. Folder and file failures are not reported.
bool DeployScenePage(browser::WebView* webView);

}  // namespace scene
