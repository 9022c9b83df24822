// The two ways a True/False parameter becomes the bare literal true or false.
#pragma once

namespace actions {

// Null counts as "True"; true for "true", "1" or "yes" in any letter case.
bool LenientSwitch(const char* text);

// Null is false; true only for exactly "True", "true" or "1".
bool StrictSwitch(const char* text);

}  // namespace actions
