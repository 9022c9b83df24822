/*
 * Turns file bytes into the text of an edit control and back without losing bytes that are not
 * UTF-8. Opening cuts at the first NUL, decodes, then widens the line breaks, and keeps the
 * original bytes beside the result. Saving compares the text with what was shown and encodes it
 * again only when they differ.
 */
#include "dialogs/editor_document.h"

#include <iterator>

#include <utf8.h>

namespace dialogs {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // escapes are U+DC80 to U+DCFF
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsEscape(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

// UTF-8 runs decoded, each byte outside them escaped.
std::u16string DecodeKeepingBytes(std::string_view bytes) {
  std::u16string text;
  auto sink = std::back_inserter(text);
  for (auto at = bytes.begin(); at != bytes.end();) {
    const auto bad = utf8::find_invalid(at, bytes.end());
    utf8::utf8to16(at, bad, sink);
    if (bad == bytes.end()) break;
    // The byte 0xFF becomes 0xDC00 + 0xFF = U+DCFF. The cast to unsigned char matters where char
    // is signed, as the sum would otherwise fall below the base.
    text.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(*bad)));
    at = bad + 1;
  }
  return text;
}

std::u16string WithCrLfBreaks(const std::u16string& text) {
  std::u16string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A feed already preceded by a carriage return gets no second one; "a\nb" grows by one unit,
    // "a\r\nb" stays.
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) shown.push_back(u'\r');
    shown.push_back(text[i]);
  }
  return shown;
}

}  // namespace

LineEnd LineEndOf(std::string_view bytes) {
  const std::size_t feed = bytes.find('\n');
  return feed != std::string_view::npos && feed > 0 && bytes[feed - 1] == '\r' ? LineEnd::CrLf
                                                                               : LineEnd::Lf;
}

EditorDocument DocumentFromBytes(std::string_view bytes) {
  const std::string_view visible = bytes.substr(0, bytes.find('\0'));
  return {std::string(bytes), WithCrLfBreaks(DecodeKeepingBytes(visible)), LineEndOf(visible)};
}

std::string BytesToSave(const EditorDocument& document, std::u16string_view text) {
  // Returning the stored bytes also preserves mixed line ends and whatever follows a NUL.
  if (text == document.shown) return document.bytes;
  const char* lineEnd = document.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  std::string bytes;
  auto sink = std::back_inserter(bytes);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool pairFollows = i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      bytes += lineEnd;
      ++i;
    } else if (unit == u'\n') {
      bytes += lineEnd;
    } else if (IsHighSurrogate(unit) && pairFollows) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. Pairs are tested before escapes
      // because a low half may itself lie in U+DC80 to U+DCFF.
      utf8::append(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), sink);
      ++i;
    } else if (IsEscape(unit)) {
      bytes.push_back(static_cast<char>(unit - kEscapeBase));
    } else {
      utf8::append(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit, sink);
    }
  }
  return bytes;
}

bool WriteAndClose(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close runs even after a short write, so the caller must not use the file again.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace dialogs
