// The door's controllers: a page target in a headless window of the host window's client size.
#include <cstdio>
#include <memory>
#include <string>

#include "browser/chromium/browser_objects.h"
#include "browser/chromium/page_bridge.h"
#include "platform/platform.h"

namespace browser {
namespace {

using chromium::DevToolsConnection;
using chromium::Target;
using nlohmann::json;

// Each step of a creation is answered promptly, or the browser is gone.
constexpr DevToolsConnection::Answer kPromptly = DevToolsConnection::Answer::Promptly;

void PostControllerDone(const ControllerDone& done, std::shared_ptr<Target> target) {
  platform::PostTask([done, target] {
    auto* controller = new Controller;
    controller->target = target;
    controller->webView = new WebView;
    controller->webView->target = target;
    done(true, controller);
  });
}

void PostControllerFailure(const ControllerDone& done, std::shared_ptr<DevToolsConnection> connection) {
  platform::PostTask([done, connection] {
    chromium::TellFailedCreation(connection);
    done(false, nullptr);
  });
}

// The rectangle the host window stands for, or the window's handle when it has no name.
std::string SceneNameOf(platform::Window parent) {
  const std::string name = platform::HostWindowName(parent);
  if (!name.empty()) return name;
  char handle[32];
  std::snprintf(handle, sizeof handle, "window %#llx", static_cast<unsigned long long>(parent));
  return handle;
}

json MetricsOf(int width, int height) {
  return {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}};
}

// Sizes the page, installs the message bridge and the request interception, then reports.
void PrepareTarget(const std::shared_ptr<Target>& target, int width, int height, const ControllerDone& done) {
  const std::pair<const char*, json> steps[] = {
      {"Emulation.setDeviceMetricsOverride", MetricsOf(width, height)},
      {"Runtime.addBinding", {{"name", chromium::kMessageBinding}}},
      {"Page.enable", json::object()},  // scripts for new documents run only with it
      {"Page.addScriptToEvaluateOnNewDocument", {{"source", chromium::kBridgeScript}}},
      {"Runtime.enable", json::object()},
      {"Fetch.enable", {{"patterns", json::array({{{"urlPattern", "*"}, {"requestStage", "Request"}}})}}},
  };
  struct Progress {
    int remaining;
    bool failed = false;
  };
  auto progress = std::make_shared<Progress>(Progress{static_cast<int>(std::size(steps))});
  chromium::ListenToTarget(target);
  for (const auto& [method, params] : steps) {
    target->connection->Send(
        method, params, target->session,
        [target, progress, done](bool ok, const json&) {
          progress->failed = progress->failed || !ok;
          if (--progress->remaining > 0) return;
          if (progress->failed) {
            PostControllerFailure(done, target->connection);
          } else {
            PostControllerDone(done, target);
          }
        },
        kPromptly);
  }
}

}  // namespace

void AddRef(Controller* object) { ++object->refs; }
void AddRef(WebView* object) { ++object->refs; }

void Release(Controller* object) {
  if (--object->refs > 0) return;
  Release(object->webView);
  delete object;
}

void Release(WebView* object) {
  if (--object->refs == 0) delete object;
}

void CreateController(Environment* environment, platform::Window parent, ControllerDone done) {
  std::shared_ptr<DevToolsConnection> connection = chromium::LiveConnection(environment);
  int width = 0;
  int height = 0;
  if (!platform::GetClientSize(parent, &width, &height)) {
    PostControllerFailure(done, connection);
    return;
  }
  json window = {{"url", "about:blank"}, {"newWindow", true}};
  if (width > 0 && height > 0) {
    window["width"] = width;
    window["height"] = height;
  }
  const std::string sceneName = SceneNameOf(parent);
  connection->Send("Target.createTarget", window, "", [connection, width, height, sceneName, done](bool ok, const json& created) {
    if (!ok) {
      PostControllerFailure(done, connection);
      return;
    }
    const std::string targetId = created.value("targetId", "");
    connection->Send("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, "",
                     [connection, targetId, width, height, sceneName, done](bool ok, const json& attached) {
                       if (!ok) {
                         connection->Send("Target.closeTarget", {{"targetId", targetId}}, "");
                         PostControllerFailure(done, connection);
                         return;
                       }
                       auto target = std::make_shared<Target>();
                       target->connection = connection;
                       target->targetId = targetId;
                       target->session = attached.value("sessionId", "");
                       target->sceneName = sceneName;
                       PrepareTarget(target, width, height, done);
                     },
                     kPromptly);
  }, kPromptly);
}

WebView* GetWebView(Controller* controller) {
  AddRef(controller->webView);
  return controller->webView;
}

void SetBounds(Controller* controller, int width, int height) {
  const std::shared_ptr<Target>& target = controller->target;
  if (!target->usable()) return;
  target->connection->Send("Emulation.setDeviceMetricsOverride", MetricsOf(width, height), target->session);
}

// A headless window is never on screen and its page always counts as visible: there is
// nothing to show, and hiding is not offered.
void SetVisible(Controller*, bool) {}

// Parked, the page's window is minimized, so that nothing composites its frames, and the page is
// frozen, so that it runs no frames or timers; woken, it runs again and counts as focused, as a
// fresh page does.
void SetParked(Controller* controller, bool parked) {
  const std::shared_ptr<Target>& target = controller->target;
  if (!target->usable()) return;
  const std::string state = parked ? "minimized" : "normal";
  target->connection->Send("Browser.getWindowForTarget", {{"targetId", target->targetId}}, "",
                           [target, state](bool ok, const json& window) {
                             if (!ok || !target->usable()) return;
                             target->connection->Send("Browser.setWindowBounds",
                                                      {{"windowId", window.value("windowId", 0)},
                                                       {"bounds", {{"windowState", state}}}},
                                                      "");
                           });
  target->connection->Send("Page.setWebLifecycleState", {{"state", parked ? "frozen" : "active"}}, target->session);
  if (!parked) target->connection->Send("Emulation.setFocusEmulationEnabled", {{"enabled", true}}, target->session);
}

void SetParentWindow(Controller* controller, platform::Window parent) { controller->target->sceneName = SceneNameOf(parent); }

void Close(Controller* controller) {
  const std::shared_ptr<Target>& target = controller->target;
  if (target->closed) return;
  target->closed = true;
  if (target->detached || !target->connection->alive()) return;
  target->connection->Send("Target.closeTarget", {{"targetId", target->targetId}}, "");
}

}  // namespace browser
