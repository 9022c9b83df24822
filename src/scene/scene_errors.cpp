#include "scene/scene_errors.h"

#include "host/host_context.h"

void ShowSceneError(const char* text, platform::MessageIcon icon) {
  platform::ShowMessage(Host().mainWindow, text, "Veyra", icon);
}
