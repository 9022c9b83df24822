// The two public script hosts of the page, served from the npm packages of a local folder
// (VEYRA_LIBRARY_MIRROR) on machines without internet. The files are the published ones, so
// the page's integrity checks still hold.
#pragma once

#include <optional>
#include <string>

namespace chromium {

// The package file for a library address, or nothing when the address is not mirrored.
std::optional<std::string> MirroredFile(const std::string& mirrorFolder, const std::string& url);

}  // namespace chromium
