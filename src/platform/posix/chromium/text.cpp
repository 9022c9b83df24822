/*
 * Converts between UTF-16 and UTF-8, repairing the input first because the utf8 library's checked
 * converters throw on malformed text.
 */
#include "platform/posix/chromium/text.h"

#include <iterator>

#include <utf8.h>

namespace chromium {

std::string ToUtf8(const std::u16string& text) {
  std::u16string paired = text;
  for (std::size_t i = 0; i < paired.size(); ++i) {
    const char16_t unit = paired[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    // Stepping over the low half keeps it from being replaced on the next round: D83D DE00 stays
    // whole, while D83D 0041 becomes FFFD 0041.
    if (high && i + 1 < paired.size() && paired[i + 1] >= 0xDC00 && paired[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      paired[i] = 0xFFFD;
    }
  }
  std::string out;
  utf8::utf16to8(paired.begin(), paired.end(), std::back_inserter(out));
  return out;
}

std::u16string ToUtf16(const std::string& text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
  std::u16string out;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

}  // namespace chromium
