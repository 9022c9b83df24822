/*
 * Opens pages and runs scripts in the scenes' browser without going through plug-in actions.
 * OpenBarePage returns its handle at once and a callback fills it in, so callers pump messages
 * until the page's own message lands in Variables(). RunInBarePage and CloseBarePage then work on
 * that handle. EvaluateOnSession instead borrows the session of an existing scene.
 */
#include "bare_browser.h"

#include <memory>

#include "base/utf.h"
#include "bench_host.h"
#include "browser/chromium/browser_objects.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/shared_environment.h"
#include "scene/virtual_hosts.h"

namespace bench {

std::string EvaluateOnSession(const std::string& rectName, const std::string& expression) {
  const int index = scene::FindScene(rectName.c_str());
  if (index < 0 || !scene::Scenes()[index].webView) return "";
  const std::shared_ptr<chromium::Target> target = scene::Scenes()[index].webView.get()->target;
  bool answered = false;
  std::string value;
  target->connection->Send("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}},
                           target->session, [&](bool ok, const nlohmann::json& reply) {
                             answered = true;
                             // A string result keeps its JSON quotes, and a result without a value
                             // dumps as "null", so an empty return still means failure.
                             if (ok && reply.contains("result")) value = reply["result"].value("value", nlohmann::json()).dump();
                           });
  PumpUntil([&] { return answered; });
  return value;
}

struct BarePage {
  browser::Controller* controller = nullptr;
  browser::WebView* webView = nullptr;
};

BarePage* OpenBarePage(platform::Window window, const std::string& folder, const std::string& file,
                       const std::string& messageVar) {
  auto* page = new BarePage;
  int width = 0;
  int height = 0;
  platform::GetClientSize(window, &width, &height);
  browser::CreateController(scene::SharedEnvironment().get(), window, [=](bool ok, browser::Controller* controller) {
    if (!ok || !controller) return;
    page->controller = controller;
    page->webView = browser::GetWebView(controller);
    browser::SetBounds(controller, width, height);
    browser::SetVisible(controller, true);
    // Host mapping and message handler come before Navigate, otherwise the first request could
    // miss the folder and an early "ready" could be lost.
    browser::MapHostToFolder(page->webView, base::Utf8ToWide(scene::kPageHost), base::Utf8ToWide(folder.c_str()));
    browser::AddMessageHandler(page->webView, [messageVar](const std::u16string* text) {
      // Looked up by name for each message, since callers erase entries and a kept reference would
      // dangle.
      Variable& variable = Variables()[messageVar];
      variable.value = text ? base::WideToUtf8(*text) : "";
      ++variable.writes;
      variable.writtenAt = Clock::now();
    });
    browser::Navigate(page->webView, base::Utf8ToWide(("https://" + std::string(scene::kPageHost) + "/" + file).c_str()));
  });
  return page;
}

void RunInBarePage(BarePage* page, const std::string& script) {
  // Before the web view exists the script is dropped, so wait for the page's "ready" first.
  if (page->webView) browser::ExecuteScript(page->webView, base::Utf8ToWide(script.c_str()), {});
}

// Frees the page too, so the pointer is dead afterwards.
void CloseBarePage(BarePage* page) {
  if (page->webView) browser::Release(page->webView);
  if (page->controller) {
    browser::Close(page->controller);
    browser::Release(page->controller);
  }
  delete page;
}

}  // namespace bench
