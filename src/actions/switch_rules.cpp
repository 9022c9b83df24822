#include "actions/switch_rules.h"

#include <cstring>

namespace actions {
namespace {

char LowerAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(const char* text, const char* lowerWord) {
  for (; *text && *lowerWord; ++text, ++lowerWord) {
    if (LowerAsciiLetter(*text) != *lowerWord) return false;
  }
  return *text == *lowerWord;
}

}  // namespace

bool LenientSwitch(const char* text) {
  if (!text) return true;
  return EqualsIgnoringAsciiCase(text, "true") || EqualsIgnoringAsciiCase(text, "1") ||
         EqualsIgnoringAsciiCase(text, "yes");
}

bool StrictSwitch(const char* text) {
  if (!text) return false;
  return std::strcmp(text, "True") == 0 || std::strcmp(text, "true") == 0 ||
         std::strcmp(text, "1") == 0;
}

}  // namespace actions
