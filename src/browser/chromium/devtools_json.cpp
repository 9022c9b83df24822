/*
 * Parses a DevTools message as it stands and falls back to rewriting its text only when that
 * fails, so a well-formed message costs one parse. The rewrite is a single pass that copies
 * everything except surrogate escapes without a partner.
 */
#include "browser/chromium/devtools_json.h"

#include <cstdlib>

namespace chromium {
namespace {

// The code unit of a \uXXXX escape starting at `at` (the backslash), or -1.
long EscapedUnit(std::string_view json, std::size_t at) {
  // The length test also covers an `at` past the end, which lets the caller probe at i + 6
  // unchecked.
  if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') return -1;
  const std::string hex(json.substr(at + 2, 4));
  char* end = nullptr;
  const long unit = std::strtol(hex.c_str(), &end, 16);
  // strtol stops at the first character that is no hex digit, so "12G4" ends early and gives -1.
  return end == hex.c_str() + 4 ? unit : -1;
}

bool IsHigh(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string ReplaceLoneSurrogateEscapes(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  std::size_t i = 0;
  while (i < json.size()) {
    if (json[i] != '\\' || i + 1 >= json.size()) {
      out += json[i++];
      continue;
    }
    const long unit = EscapedUnit(json, i);
    if (IsHigh(unit) && IsLow(EscapedUnit(json, i + 6))) {
      out.append(json.substr(i, 12));
      i += 12;
    } else if (IsHigh(unit) || IsLow(unit)) {
      out += "\\ufffd";
      i += 6;
    } else {
      out.append(json.substr(i, 2));  // any other escape, kept whole so that "\\" is not misread
      i += 2;
    }
  }
  return out;
}

std::optional<nlohmann::json> ParseDevToolsMessage(std::string_view text) {
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (message.is_discarded()) message = nlohmann::json::parse(ReplaceLoneSurrogateEscapes(text), nullptr, false);
  if (message.is_discarded()) return std::nullopt;
  return message;
}

}  // namespace chromium
