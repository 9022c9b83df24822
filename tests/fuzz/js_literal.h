// Reads single-quoted JavaScript string literals the way a JavaScript engine does, byte by byte:
// the fuzzers use it to check that what the command builder writes evaluates to what it was given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jsliteral {

// Appends the code point as UTF-8 (lone surrogates as their three-byte form).
inline void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `digits` hex digits at `at`; false when one is missing.
inline bool ReadHex(std::string_view text, std::size_t& at, int digits, std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < digits; ++i, ++at) {
    if (at >= text.size() || HexValue(text[at]) < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(HexValue(text[at]));
  }
  return true;
}

inline bool StartsLineTerminator(std::string_view text, std::size_t at) {
  return text.compare(at, 3, "\xE2\x80\xA8") == 0 || text.compare(at, 3, "\xE2\x80\xA9") == 0;
}

// Decodes the escape sequence after a backslash; false for a syntax error, and for the legacy
// octal forms, which strict code refuses.
inline bool ReadEscape(std::string_view text, std::size_t& at, std::string& out) {
  if (at >= text.size()) return false;
  const char c = text[at++];
  switch (c) {
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'v': out += '\v'; return true;
    case '\n': return true;  // line continuation: nothing
    case '\r':
      if (at < text.size() && text[at] == '\n') ++at;
      return true;
    case '0':
      if (at < text.size() && text[at] >= '0' && text[at] <= '9') return false;
      out += '\0';
      return true;
    case 'x': {
      std::uint32_t value;
      if (!ReadHex(text, at, 2, value)) return false;
      AppendUtf8(out, value);
      return true;
    }
    case 'u': {
      std::uint32_t value = 0;
      if (at < text.size() && text[at] == '{') {
        ++at;
        int digits = 0;
        while (at < text.size() && HexValue(text[at]) >= 0) {
          value = value * 16 + static_cast<std::uint32_t>(HexValue(text[at++]));
          if (value > 0x10FFFF) return false;
          ++digits;
        }
        if (digits == 0 || at >= text.size() || text[at++] != '}') return false;
      } else if (!ReadHex(text, at, 4, value)) {
        return false;
      }
      AppendUtf8(out, value);
      return true;
    }
    default:
      if (c >= '1' && c <= '9') return false;
      if (StartsLineTerminator(text, at - 1)) {
        at += 2;  // line continuation over U+2028 / U+2029
        return true;
      }
      out += c;  // a non-escape character stands for itself
      return true;
  }
}

// Reads the literal that starts at `at` (its opening quote). On success `at` is just past the
// closing quote and `out` holds the value as bytes.
inline bool Decode(std::string_view text, std::size_t& at, std::string& out) {
  if (at >= text.size() || text[at] != '\'') return false;
  ++at;
  while (at < text.size()) {
    const char c = text[at++];
    if (c == '\'') return true;
    if (c == '\n' || c == '\r') return false;  // an unescaped line break ends the statement
    if (c == '\\') {
      if (!ReadEscape(text, at, out)) return false;
    } else {
      out += c;
    }
  }
  return false;  // never closed
}

}  // namespace jsliteral
