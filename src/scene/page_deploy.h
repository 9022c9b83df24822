// The ScenePage: its text, and its deployment into the cache folder under the page host.
#pragma once

#include <string>
#include <string_view>

#include "browser/browser.h"

namespace scene {

// The page as one document, loading its libraries from the public hosts: the page from text.
std::string BuildScenePage();
// The same document loading its libraries from the page host, where DeployScenePage puts them.
std::string BuildServedScenePage();

// The cache folder: the user's temporary folder followed by "VeyraPlugin" and a separator.
// Empty when no absolute cache folder exists whose every deployed file's path fits in 260
// UTF-16 units (the temporary folder unknown, relative or too long).
std::u16string CacheFolder();

// Maps the page host to the cache folder and writes the library files and index.html there,
// each safely (see WriteFileSafely). False, with nothing mapped or written, when there is no
// cache folder; the caller then shows the page from text. Folder and file failures are not
// reported.
bool DeployScenePage(browser::WebView* webView);

// Writes an HTML document of the author's into the cache folder, under a name made from its
// bytes, and gives its address under the page host; empty when it could not be written.
// For a browser whose page host is mapped (its scene's page was served).
std::u16string DeployDocument(std::string_view html);

}  // namespace scene
