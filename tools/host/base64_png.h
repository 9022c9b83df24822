// Writes a PNG data URL ("data:image/png;base64,...") as a .png file.
#pragma once

#include <string>

bool SavePngDataUrl(const std::string& dataUrl, const std::string& path, std::string* error);
