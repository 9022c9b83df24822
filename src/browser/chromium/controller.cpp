// The door's controllers: a page target in a headless window of the host window's client size.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "browser/chromium/browser_objects.h"
#include "browser/chromium/page_bridge.h"
#include "browser/chromium/window_input.h"
#include "platform/platform.h"

namespace browser {
namespace {

using chromium::DevToolsConnection;
using chromium::Target;
using nlohmann::json;

// Each step of a creation watches that the browser is there (see Answer::Promptly).
constexpr DevToolsConnection::Answer kPromptly = DevToolsConnection::Answer::Promptly;
// How long a creation may take while its browser goes on answering: far longer than a page
// takes beside the busiest scene measured (500 bodies drawn with gl.finish, 10 to 20 s).
constexpr std::chrono::milliseconds kCreationLimit{60000};

// One controller creation: told once, as made, failed, or overdue after its limit; its page is
// closed when it is given up, and so is a page that arrives after that.
struct Creation {
  Creation(ControllerDone done, std::shared_ptr<DevToolsConnection> connection, std::string sceneName)
      : done(std::move(done)), connection(std::move(connection)), sceneName(std::move(sceneName)) {}
  ControllerDone done;
  std::shared_ptr<DevToolsConnection> connection;
  std::string sceneName;
  std::string targetId;  // the page made for it, once Chromium has said which
  bool told = false;
  std::unique_ptr<platform::Timer> limit;
};

void PostControllerDone(const std::shared_ptr<Creation>& creation, std::shared_ptr<Target> target) {
  if (creation->told) {
    target->connection->Send("Target.closeTarget", {{"targetId", target->targetId}}, "");
    return;
  }
  creation->told = true;
  creation->limit.reset();
  platform::PostTask([done = creation->done, target] {
    auto* controller = new Controller;
    controller->target = target;
    controller->webView = new WebView;
    controller->webView->target = target;
    done(true, controller);
  });
}

void PostControllerFailure(const std::shared_ptr<Creation>& creation) {
  if (creation->told) return;
  creation->told = true;
  creation->limit.reset();
  platform::PostTask([done = creation->done, connection = creation->connection] {
    chromium::TellFailedCreation(connection);
    done(false, nullptr);
  });
}

void StartCreationLimit(const std::shared_ptr<Creation>& creation) {
  std::weak_ptr<Creation> weak = creation;
  creation->limit = std::make_unique<platform::Timer>([weak] {
    std::shared_ptr<Creation> overdue = weak.lock();
    if (!overdue || overdue->told) return;
    overdue->told = true;
    if (!overdue->targetId.empty()) {
      overdue->connection->Send("Target.closeTarget", {{"targetId", overdue->targetId}}, "");
    }
    chromium::TellOverdueCreation(overdue->sceneName, kCreationLimit);
    platform::PostTask([done = overdue->done] { done(false, nullptr); });
  });
  creation->limit->Start(kCreationLimit);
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
void PrepareTarget(const std::shared_ptr<Target>& target, int width, int height,
                   const std::shared_ptr<Creation>& creation) {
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
        [target, progress, creation](bool ok, const json&) {
          progress->failed = progress->failed || !ok;
          if (--progress->remaining > 0) return;
          if (progress->failed) {
            if (creation->told) target->connection->Send("Target.closeTarget", {{"targetId", target->targetId}}, "");
            PostControllerFailure(creation);
          } else {
            PostControllerDone(creation, target);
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
  auto creation = std::make_shared<Creation>(std::move(done), connection, SceneNameOf(parent));
  int width = 0;
  int height = 0;
  if (!platform::GetClientSize(parent, &width, &height)) {
    PostControllerFailure(creation);
    return;
  }
  StartCreationLimit(creation);
  json window = {{"url", "about:blank"}, {"newWindow", true}};
  if (width > 0 && height > 0) {
    window["width"] = width;
    window["height"] = height;
  }
  connection->Send(
      "Target.createTarget", window, "",
      [connection, parent, width, height, creation](bool ok, const json& created) {
        if (!ok) {
          PostControllerFailure(creation);
          return;
        }
        const std::string targetId = created.value("targetId", "");
        creation->targetId = targetId;
        connection->Send(
            "Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, "",
            [connection, parent, targetId, width, height, creation](bool ok, const json& attached) {
              if (!ok || creation->told) {
                connection->Send("Target.closeTarget", {{"targetId", targetId}}, "");
                PostControllerFailure(creation);
                return;
              }
              auto target = std::make_shared<Target>();
              target->connection = connection;
              target->targetId = targetId;
              target->session = attached.value("sessionId", "");
              target->sceneName = creation->sceneName;
              chromium::TakeWindowInput(target, parent);
              PrepareTarget(target, width, height, creation);
            },
            kPromptly);
      },
      kPromptly);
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

void SetParentWindow(Controller* controller, platform::Window parent) {
  controller->target->sceneName = SceneNameOf(parent);
  chromium::TakeWindowInput(controller->target, parent);
}

void Close(Controller* controller) {
  const std::shared_ptr<Target>& target = controller->target;
  if (target->closed) return;
  target->closed = true;
  chromium::ReleaseWindowInput(*target);
  if (target->detached || !target->connection->alive()) return;
  target->connection->Send("Target.closeTarget", {{"targetId", target->targetId}}, "");
}

}  // namespace browser
