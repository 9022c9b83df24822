/*
 * Matches a slot's text against the words that switch on; both rules test for null first, since
 * SwitchesOn needs a real text.
 */
#include "actions/switch_rules.h"

#include "base/ascii.h"

namespace actions {
namespace {

bool SwitchesOn(const char* text) {
  return base::EqualsIgnoringAsciiCase(text, "true") || base::EqualsIgnoringAsciiCase(text, "1") ||
         base::EqualsIgnoringAsciiCase(text, "yes");
}

}  // namespace

bool LenientSwitch(const char* text) { return !text || SwitchesOn(text); }

bool StrictSwitch(const char* text) { return text && SwitchesOn(text); }

}  // namespace actions
