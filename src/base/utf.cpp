/*
 * Converts text between UTF-8 and UTF-16, putting U+FFFD in place of malformed input instead of
 * failing.
 */
#include "base/utf.h"

#include <iterator>

#include <utf8.h>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::u16string Utf8ToWide(std::string_view text) {
  std::string valid;
  // Repairing comes first because utf8to16 throws on invalid UTF-8.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
  std::u16string wide;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(wide));
  return wide;
}

std::u16string Utf8ToWide(const char* text) {
  // A string_view must not be built from a null pointer.
  if (!text) return {};
  return Utf8ToWide(std::string_view(text));
}

std::string WideToUtf8(std::u16string_view text) {
  std::string out;
  auto sink = std::back_inserter(out);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    char32_t codePoint = unit;
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i then skips the low half.
      codePoint = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      codePoint = kReplacement;
    }
    utf8::append(codePoint, sink);
  }
  return out;
}

}  // namespace base
