// The ScenePage document, embedded at build time from the sources in this folder.
#pragma once

#include <string_view>

namespace page {

std::string_view ScenePageText();

// The script with which the page from text unpacks the libraries it carries
// (unpack_libraries.js).
std::string_view UnpackLibrariesScript();

}  // namespace page
