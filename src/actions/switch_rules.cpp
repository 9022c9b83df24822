/*
 * Turns switch texts into booleans under two rules that differ on null and on letter case.
 */
#include "actions/switch_rules.h"

#include <cstring>

#include "base/ascii.h"

namespace actions {
bool LenientSwitch(const char* text) {
  if (!text) return true;
  return base::EqualsIgnoringAsciiCase(text, "true") || base::EqualsIgnoringAsciiCase(text, "1") ||
         base::EqualsIgnoringAsciiCase(text, "yes");
}

// Case matters here: "TRUE" and "yes" give false, though LenientSwitch accepts both.
bool StrictSwitch(const char* text) {
  if (!text) return false;
  return std::strcmp(text, "True") == 0 || std::strcmp(text, "true") == 0 ||
         std::strcmp(text, "1") == 0;
}

}  // namespace actions
