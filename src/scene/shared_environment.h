// The one browser environment shared by every scene of the process.
#pragma once

#include "browser/browser_ref.h"

namespace scene {

BrowserRef<browser::Environment>& SharedEnvironment();

}  // namespace scene
