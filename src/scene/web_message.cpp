#include "scene/web_message.h"

#include "host/host_context.h"
#include "scene/text_convert.h"

void OnWebMessage(SceneKey key, const std::u16string* text) {
  if (!text || !IsCurrent(key)) return;
  const std::string message = WideToUtf8(*text);
  SceneSlot& slot = Scenes()[key.index];
  if (message == "ready") slot.ready = true;
  if (slot.messageVar[0] == '\0') return;
  const std::string variable = slot.messageVar;  // the host may remove the scene meanwhile
  SetHostVariable(variable.c_str(), message.c_str());
}
