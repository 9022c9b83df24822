// The one browser environment shared by every scene of the process.
#pragma once

#include "scene/browser_ref.h"

namespace scene {

BrowserRef<browser::Environment>& SharedEnvironment();

}  // namespace scene
