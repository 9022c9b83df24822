// Asks the host for the window of a named Rectangle object (interface access code 7).
#pragma once

#include "platform/platform.h"

namespace scene {

// The window the host reports, or 0 when there is no HostInterfaceAccess, no answer, or an
// answer that is not a window.
platform::Window QueryRectWindow(const char* rectName);

}  // namespace scene
