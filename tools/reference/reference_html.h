// The whole reference as one self-contained HTML page with a search box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "reference_pages.h"

namespace reference {

inline constexpr char kSearchablePage[] = "reference.html";

// The bytes of a picture the pages link (images/<Name>.png), or nothing when it is missing.
using PictureReader = std::function<std::optional<std::string>(const std::string& picture)>;

// Every category page of `pages` (README.md and its pages, as Pages() gives them) in the index's
// order, rendered from Markdown; links between the pages become links inside the one page, and
// each picture is embedded as a data URL (a missing one is left out). Each action is a section
// the search box filters by its name, display name, hint, help text and category.
std::string SearchablePage(const Files& pages, const PictureReader& readPicture);

}  // namespace reference
