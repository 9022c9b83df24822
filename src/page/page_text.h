// The ScenePage document, embedded at build time from the sources in this folder.
#pragma once

#include <string_view>

std::string_view ScenePageText();
