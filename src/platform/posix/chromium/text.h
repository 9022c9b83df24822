// UTF-16 texts of the door and the UTF-8 of the DevTools protocol.
#pragma once

#include <string>

namespace chromium {

std::string ToUtf8(const std::u16string& text);   // unpaired surrogates become U+FFFD
std::u16string ToUtf16(const std::string& text);  // invalid sequences become U+FFFD

}  // namespace chromium
