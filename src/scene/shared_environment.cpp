#include "scene/shared_environment.h"

#include "scene/scene_api.h"

namespace scene {

BrowserRef<browser::Environment>& SharedEnvironment() {
  static BrowserRef<browser::Environment> environment;
  return environment;
}

void ShutdownSceneHosting() {
  ResetScenes();
  SharedEnvironment().reset();
}

}  // namespace scene
