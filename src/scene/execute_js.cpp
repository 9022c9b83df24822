#include "scene/host_text.h"
#include "scene/ready_wait.h"
#include "scene/registry.h"
#include "scene/renderer.h"
#include "scene/scene_api.h"
#include "scene/script_result.h"
#include "scene/spare_page.h"

namespace scene {

bool ExecuteJS(const char* rectName, const std::string& scriptText, const char* resultVar) {
  PostponeSparePage();
  const int index = FindScene(rectName);
  if (index < 0) return false;
  const SceneKey key = KeyOf(index);
  if (!Scenes()[index].ready && !Scenes()[index].ended) WaitUntilReady(key);
  // The wait pumps messages: a nested action may have removed or re-created this scene, or
  // its page may have ended.
  if (!IsCurrent(key) || Scenes()[index].ended) return false;
  browser::WebView* webView = Scenes()[index].webView.get();
  if (!webView) return false;
  // The command may name a share that PathToUrl has just met.
  if (browser::CanMapHosts(webView))
    Scenes()[index].sharesMapped = MapShareHosts(webView, Scenes()[index].sharesMapped);

  const std::string name = resultVar ? resultVar : "";  // whole, as the author named it
  browser::ExecuteScript(webView, HostTextToWide(scriptText.c_str()), [name](bool ok, const std::u16string& json) {
    OnScriptResult(name, ok, json);
  });
  return true;
}

}  // namespace scene
