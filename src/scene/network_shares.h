// Network shares (\\server\share) that scenes load files from. Each share gets a host of its
// own, "veyra-share-<n>", numbered from 1 in the order PathToUrl first meets it, for the life of
// the process; a scene's browser maps the shares it does not have yet before each command
// (MapShareHosts, renderer.h).
#pragma once

#include <cstddef>
#include <string>

namespace scene {

// The host of the share "//server/share" (slashes, any letter case); the same share always
// gives the same host.
std::string ShareHost(const std::string& root);

std::size_t ShareCount();
// The host and the root ("//server/share", as first met) of the share at `index` < ShareCount().
std::string ShareHostAt(std::size_t index);
std::string ShareRootAt(std::size_t index);

}  // namespace scene
