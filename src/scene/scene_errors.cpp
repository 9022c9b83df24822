/*
 * Shows error boxes owned by whichever main window the host context holds at that moment.
 */
#include "scene/scene_errors.h"

#include "hostlink/host_context.h"

namespace scene {

void ShowSceneError(const char* text, platform::MessageIcon icon) {
  platform::ShowMessage(hostlink::Host().mainWindow, text, "Veyra", icon);
}

}  // namespace scene
