// The ScenePage document, embedded at build time from the sources in this folder.
#pragma once

#include <string_view>

namespace page {

std::string_view ScenePageText();

}  // namespace page
