#include "scene/shared_environment.h"

#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/spare_page.h"

namespace scene {

BrowserRef<browser::Environment>& SharedEnvironment() {
  // Never destroyed: the unload releases it after static objects are gone.
  static auto* environment = new BrowserRef<browser::Environment>;
  return *environment;
}

void ShutdownSceneHosting() {
  ResetScenes();
  // Released last, after the controllers and web views that were made from it.
  SharedEnvironment().reset();
}

void AbandonSceneHosting() {
  for (SceneSlot& slot : Scenes()) {
    slot.controller.forget();
    slot.webView.forget();
  }
  ForgetSparePage();
  SharedEnvironment().forget();
}

}  // namespace scene
