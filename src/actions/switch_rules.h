// The two ways a True/False parameter becomes the bare literal true or false. Both read the same
// words: "true", "1" or "yes" in any letter case switch on, any other text switches off; they
// differ only in what a null slot means.
#pragma once

namespace actions {

// Null counts as "True".
bool LenientSwitch(const char* text);

// Null is false.
bool StrictSwitch(const char* text);

}  // namespace actions
