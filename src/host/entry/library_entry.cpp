#include "host/entry/library_entry.h"

#include "dialogs/dialogs.h"
#include "host/host_context.h"
#include "scene/scene_api.h"

void OnProcessAttach(void* module) {
  Host().module = module;
  ResetScenes();
}

void OnProcessDetach() {
  Host().shutdown = true;
  ReleaseDialogResources();
  ShutdownSceneHosting();
}
