#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/script_result.h"
#include "base/utf.h"

namespace scene {
namespace {

constexpr unsigned kReadyWaitMs = 10000;
constexpr unsigned kReadyStepMs = 10;

// Pumps the thread's messages until the scene is ready, for at most 1000 rounds of 10 ms
// (the pumping itself is not counted). Ends early when the scene is removed or replaced.
void WaitUntilReady(SceneKey key) {
  for (unsigned elapsed = 0; elapsed < kReadyWaitMs; elapsed += kReadyStepMs) {
    platform::PumpMessages();
    if (!IsCurrent(key) || Scenes()[key.index].ready) return;
    platform::SleepMs(kReadyStepMs);
  }
}

}  // namespace

bool ExecuteJS(const char* rectName, const std::string& scriptText, const char* resultVar) {
  const int index = FindScene(rectName);
  if (index < 0) return false;
  const SceneKey key = KeyOf(index);
  if (!Scenes()[index].ready) WaitUntilReady(key);
  // The wait pumps messages: a nested action may have removed or re-created this scene.
  if (!IsCurrent(key)) return false;
  browser::WebView* webView = Scenes()[index].webView.get();
  if (!webView) return false;

  char nameField[kNameFieldBytes];
  CopyName(nameField, resultVar);
  const std::string name = nameField;
  browser::ExecuteScript(webView, base::Utf8ToWide(scriptText.c_str()), [name](bool ok, const std::u16string& json) {
    OnScriptResult(name, ok, json);
  });
  return true;
}

}  // namespace scene
