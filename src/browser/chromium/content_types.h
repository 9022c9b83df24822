// The Content-Type of a served file, by its extension.
#pragma once

#include <string>

namespace chromium {

std::string ContentTypeOf(const std::string& path);  // application/octet-stream when unknown

}  // namespace chromium
