#include "scene/page_end.h"

#include "page/messages.h"
#include "scene/shared_environment.h"
#include "scene/web_message.h"

namespace scene {

void OnPageEnded(SceneKey key, const browser::WebView* webView, browser::PageEnd end) {
  if (end == browser::PageEnd::kBrowserGone) SharedEnvironment().reset();
  if (!IsCurrent(key)) return;
  SceneSlot& slot = Scenes()[key.index];
  if (slot.ended || slot.webView.get() != webView) return;
  slot.ended = true;
  WriteMessageVariable(
      slot, end == browser::PageEnd::kBrowserGone ? page::messages::kBrowserEnded : page::messages::kRendererEnded);
}

}  // namespace scene
