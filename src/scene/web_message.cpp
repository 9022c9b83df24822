/*
 * Passes a live scene's page messages on to the host, with "ready" also marking the slot and
 * scheduling the spare page.
 */
#include "scene/web_message.h"

#include "base/utf.h"
#include "hostlink/host_context.h"
#include "page/messages.h"
#include "scene/spare_page.h"

namespace scene {

void OnWebMessage(SceneKey key, const std::u16string* text) {
  if (!text || !IsCurrent(key)) return;
  const std::string message = base::WideToUtf8(*text);
  SceneSlot& slot = Scenes()[key.index];
  if (message == page::messages::kReady) {
    slot.ready = true;
    // Comes before the variable is written, because that write may remove the scene this slot
    // holds.
    ScheduleSparePage(slot.rectWindow);
  }
  WriteMessageVariable(slot, message);
}

bool IsReadyMessage(const std::u16string& text) { return base::WideToUtf8(text) == page::messages::kReady; }

void WriteMessageVariable(const SceneSlot& slot, const std::string& message) {
  if (slot.messageVar.empty()) return;
  const std::string variable = slot.messageVar;  // the host may remove the scene meanwhile
  hostlink::SetHostVariable(variable.c_str(), message.c_str());
}

}  // namespace scene
