// Authors' HTML documents too big to be handed over as text, written into the cache folder
// for the scene that shows them. A document file lives while a scene of this process shows it:
// it is removed when its scene shows another document or ends, and the folder keeps at most a
// few documents however many processes wrote there.
#pragma once

#include <string>
#include <string_view>

namespace scene {

// The most document files the cache folder keeps; the oldest that no scene of this process
// shows are removed beyond it.
constexpr std::size_t kMaxCachedDocuments = 32;

// Writes `html` into the cache folder as the document of the scene in slot `index`, under a
// name made from its bytes, and gives its address under the page host; empty when it could
// not be written. For a browser whose page host is mapped (its scene's page was served).
std::u16string DeployDocument(int index, std::string_view html);

// The scene in slot `index` shows no document file any more (it shows another, or it ended).
void ForgetDocument(int index);

}  // namespace scene
