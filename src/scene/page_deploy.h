// The ScenePage: its text, and its deployment into the cache folder under the page host.
#pragma once

#include <string>
#include <string_view>

#include "browser/browser.h"

namespace scene {

// The page as one document loading its libraries from the page host, where DeployScenePage
// puts them.
std::string BuildServedScenePage();

// The folder that holds the cache folder: the one the page was last deployed into, else the
// first that can be used of the user's temporary folder and the local application data folder
// (absolute, and every deployed file's path fits in 260 UTF-16 units). Empty when neither
// can. The cache folder's files are named relative to it, each component reached without
// following a link (see platform's own files).
std::u16string CacheParent();
// `name` in the cache folder ("VeyraPlugin" and a separator before it), relative to
// CacheParent; the cache folder itself for an empty name.
std::u16string CachePath(const std::u16string& name);
// The cache folder's whole path, ending in a separator; empty when CacheParent is.
std::u16string CacheFolder();

// Writes the library files and index.html into the cache folder, each safely (see
// WriteFileSafely), and then maps the page host to it: in the temporary folder, else in the
// local application data folder. False, with nothing mapped, when neither can be used or a file
// could not be written in either (a link on its way included): the caller then shows the page
// from text, and the first time a box says which folders were tried and why they failed.
bool DeployScenePage(browser::WebView* webView);

}  // namespace scene
