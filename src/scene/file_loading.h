// Whole-file reading for the file-based loading of scenes.
#pragma once

#include <optional>
#include <string>

namespace scene {

// The file's bytes, or nothing when it cannot be opened, its size cannot be read, it is
// empty, memory runs out or the read fails.
std::optional<std::string> ReadWholeFile(const char* path);

}  // namespace scene
