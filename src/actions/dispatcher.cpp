#include "actions/dispatcher.h"

#include "actions/command.h"
#include "actions/scene_operations.h"
#include "host/host_string.h"
#include "scene/scene_api.h"

void RunAction(int actionId, char** slots) {
  const char* rectName = SlotText(slots, 0);
  if (!rectName) rectName = "";

  if (actions::SceneOperation operation = actions::FindSceneOperation(actionId)) {
    operation(rectName, slots);
    return;
  }
  if (std::optional<actions::Command> command = actions::BuildCommand(actionId, slots)) {
    ExecuteJS(rectName, command->text,
              command->resultVariable ? command->resultVariable->c_str() : nullptr);
  }
}
