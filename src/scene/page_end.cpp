/*
 * Records the end of a browser page in its scene's slot and reports it once through the scene's
 * message variable.
 */
#include "scene/page_end.h"

#include "page/messages.h"
#include "scene/shared_environment.h"
#include "scene/web_message.h"

namespace scene {
namespace {

const char* PageEndMessage(browser::PageEnd end) {
  switch (end) {
    case browser::PageEnd::kBrowserGone: return page::messages::kBrowserEnded;
    case browser::PageEnd::kLeftOwnDocument: return page::messages::kNavigatedEnded;
    case browser::PageEnd::kRendererGone: break;
  }
  return page::messages::kRendererEnded;
}

}  // namespace

void OnPageEnded(SceneKey key, const browser::WebView* webView, browser::PageEnd end) {
  // Dropped before the scene is checked: the environment is shared, so it must go even when this
  // scene has already been removed.
  if (end == browser::PageEnd::kBrowserGone) SharedEnvironment().reset();
  if (!IsCurrent(key)) return;
  SceneSlot& slot = Scenes()[key.index];
  if (slot.ended || slot.webView.get() != webView) return;
  slot.ended = true;
  WriteMessageVariable(slot, PageEndMessage(end));
}

}  // namespace scene
