// Conversions between the plug-in's 8-bit texts (read as UTF-8) and the browser's UTF-16.
#pragma once

#include <string>

// Empty for null or empty text; otherwise the text up to its terminator, with invalid
// UTF-8 sequences replaced by U+FFFD.
std::u16string Utf8ToWide(const char* text);

// UTF-8 of browser text; unpaired surrogates become U+FFFD.
std::string WideToUtf8(const std::u16string& text);
