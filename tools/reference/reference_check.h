// Compares a reference folder with what the catalogue gives today.
#pragma once

#include <string>
#include <vector>

#include "reference_html.h"

namespace reference {

// True when the bytes form a PNG file: its signature, an IHDR chunk first with a non-zero
// size, chunk lengths that stay inside the file, and an IEND chunk last.
bool IsPng(const std::string& bytes);

// Reads the pictures a folder holds (images/<Name>.png under it).
PictureReader PictureReaderOf(const std::string& folder);

// Every difference between the folder and Pages(): a page missing or not as generated, a page
// of a category that no longer exists, a linked picture missing or not a PNG, the searchable
// page missing or not as generated from the pages and the folder's pictures. Empty: in step.
std::vector<std::string> DriftIn(const std::string& folder);

}  // namespace reference
