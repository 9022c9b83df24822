// The two completions of renderer creation. Each carries the key of the scene it was started
// for and the rectangle window; a completion whose scene is gone closes what it brought.
#pragma once

#include "browser/browser.h"
#include "scene/registry.h"

namespace scene {

void OnEnvironmentCreated(SceneKey key, platform::Window window, bool ok, browser::Environment* environment);
void OnControllerCreated(SceneKey key, platform::Window window, bool ok, browser::Controller* controller);

}  // namespace scene
