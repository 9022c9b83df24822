// Compares a reference folder with what the catalogue gives today.
#pragma once

#include <string>
#include <vector>

namespace reference {

// True when the bytes form a PNG file: its signature, an IHDR chunk first with a non-zero
// size, chunk lengths that stay inside the file, and an IEND chunk last.
bool IsPng(const std::string& bytes);

// Every difference between the folder and Pages(): a page missing or not as generated, a page
// of a category that no longer exists, a linked picture missing or not a PNG. Empty: in step.
std::vector<std::string> DriftIn(const std::string& folder);

}  // namespace reference
