// The Content-Type of a served file, by its extension.
#pragma once

#include <string>

namespace browser_files {

std::string ContentTypeOf(const std::string& path);  // application/octet-stream when unknown

}  // namespace browser_files
