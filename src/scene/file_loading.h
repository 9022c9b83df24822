// Whole-file reading for the file-based loading of scenes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace scene {

// The bytes of the file named by the host text `path` (see HostTextToWide), or nothing when
// it cannot be opened or is no regular file, its size cannot be read, it is empty or larger
// than `maxBytes`, memory runs out or the read fails.
std::optional<std::string> ReadWholeFile(const char* path, std::size_t maxBytes);

}  // namespace scene
