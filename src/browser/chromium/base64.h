// Base64 for the bodies of served responses.
#pragma once

#include <string>
#include <string_view>

namespace chromium {

std::string Base64Encode(std::string_view bytes);

}  // namespace chromium
