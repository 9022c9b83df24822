/*
 * Routes an action id down one of two paths: a scene operation found by table lookup, or a
 * JavaScript command built from the slots.
 */
#include "actions/dispatcher.h"

#include "actions/command.h"
#include "actions/scene_operations.h"
#include "hostlink/host_string.h"
#include "scene/scene_api.h"

namespace actions {

void RunAction(int actionId, char** slots) {
  const char* rectName = hostlink::SlotText(slots, 0);
  if (!rectName) rectName = "";

  // A scene operation ends the action here, so BuildCommand sees only the remaining ids.
  if (actions::SceneOperation operation = actions::FindSceneOperation(actionId)) {
    operation(rectName, slots);
    return;
  }
  if (std::optional<actions::Command> command = actions::BuildCommand(actionId, slots)) {
    scene::ExecuteJS(rectName, command->text,
              command->resultVariable ? command->resultVariable->c_str() : nullptr);
  }
}

}  // namespace actions
