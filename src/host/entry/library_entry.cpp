/*
 * Keeps the shared host context and the scenes in step with the library's load and unload, raising
 * the shutdown flag before anything is released.
 */
#include "host/entry/library_entry.h"

#include "dialogs/dialogs.h"
#include "hostlink/host_context.h"
#include "scene/scene_api.h"

namespace host {

void OnProcessAttach(void* module) {
  hostlink::Host().module = module;
  scene::ResetScenes();
}

void OnProcessDetach(bool processEnding) {
  hostlink::Host().shutdown = true;
  dialogs::ReleaseDialogResources();
  if (processEnding) {
    scene::AbandonSceneHosting();
  } else {
    scene::ShutdownSceneHosting();
  }
}

}  // namespace host
