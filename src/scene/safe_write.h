// Writing the plug-in's own files so that no reader ever sees a partial one.
#pragma once

#include <string>
#include <string_view>

namespace scene {

// Puts `bytes` at `path` below `folder` (see platform's own files: no link is followed below
// `folder`): nothing is written when the file there already holds them; otherwise they go
// into a new file beside it, which is then renamed over it. A link at `path` is replaced,
// never written through. True when `path` holds the bytes afterwards.
bool WriteFileSafely(const std::u16string& folder, const std::u16string& path, std::string_view bytes);

}  // namespace scene
