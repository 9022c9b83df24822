// The ScenePage handed over as text, for a browser whose page host no cache folder can serve:
// the document carries its library files itself, so that the scene starts without a network.
#pragma once

#include <cstddef>
#include <string>

namespace scene {

// The largest document handed over as text: the WebView2 runtime refuses more than 2 MB, and
// shows nothing. It is kept in both of the forms the text takes, UTF-8 and UTF-16.
constexpr std::size_t kMaxTextDocumentBytes = 2u << 20;

// The page as one document with every library file in it, packed: fflate comes first, as it
// is published, from a data address; the page's unpacking script then turns each packed script
// into a blob loaded by a script element with its integrity digest, in the page's order, and
// answers a loader's request for another file (the Draco decoder) at its public address.
std::string BuildScenePage();

}  // namespace scene
