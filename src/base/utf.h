// Conversions between UTF-8 (the plug-in's 8-bit texts, the DevTools protocol) and the
// UTF-16 of the browser door.
#pragma once

#include <string>
#include <string_view>

namespace base {

bool IsValidUtf8(std::string_view text);

// Invalid UTF-8 sequences become U+FFFD.
std::u16string Utf8ToWide(std::string_view text);
// Empty for null; otherwise the text up to its terminator.
std::u16string Utf8ToWide(const char* text);

// Unpaired surrogates become U+FFFD.
std::string WideToUtf8(std::u16string_view text);

}  // namespace base
