// Base64 (RFC 4648, with padding): bodies of served responses, pictures embedded in pages.
#pragma once

#include <string>
#include <string_view>

namespace base {

std::string Base64Encode(std::string_view bytes);

}  // namespace base
