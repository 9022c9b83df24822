#include "scene/spare_page.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "hostlink/host_context.h"
#include "scene/page_deploy.h"
#include "scene/page_end.h"
#include "scene/renderer.h"
#include "scene/shared_environment.h"
#include "scene/web_message.h"

namespace scene {
namespace {

constexpr std::chrono::milliseconds kIdleBeforeSpare{1000};
constexpr char16_t kStartTakenScene[] = u"startTakenScene()";

// Where the spare's page messages go: nowhere until a scene takes it, then to that scene.
struct MessageRoute {
  std::optional<SceneKey> scene;
};

struct Claim {
  SceneKey key;
  platform::Window window;
};

struct Spare {
  std::uint32_t generation = 0;  // counts the spares started; a completion of an older one is stale
  bool starting = false;         // a controller was asked for and the page has not said "ready"
  bool ready = false;
  BrowserRef<browser::Controller> controller;
  BrowserRef<browser::WebView> webView;
  std::shared_ptr<MessageRoute> route;
  std::optional<Claim> claim;      // a scene waiting for the spare that is still loading
  platform::Window sizedLike = 0;  // the window whose client size the next spare takes
};

// Never destroyed: the library's unload releases the spare after static objects are gone.
Spare& TheSpare() {
  static Spare* spare = new Spare;
  return *spare;
}

bool SpareSwitchedOff() {
  const char* value = std::getenv("VEYRA_NO_SPARE_PAGE");
  return value && *value && std::string(value) != "0";
}

int LiveSceneCount() {
  int live = 0;
  for (const SceneSlot& slot : Scenes()) live += slot.rectWindow != 0;
  return live;
}

// Empties the spare's state without touching the browser objects.
void ClearSpare(Spare& spare) {
  ++spare.generation;
  spare.starting = false;
  spare.ready = false;
  spare.route.reset();
  spare.claim.reset();
}

// A spare that cannot serve: its browser is closed and released, and a waiting scene starts its own.
void DropSpare() {
  Spare& spare = TheSpare();
  const std::optional<Claim> claim = spare.claim;
  if (spare.controller) browser::Close(spare.controller.get());
  spare.webView.reset();
  spare.controller.reset();
  ClearSpare(spare);
  if (claim && IsCurrent(claim->key)) StartSceneBrowser(claim->key, claim->window);
}

// A taken spare whose page did not answer died before it was taken: the scene starts afresh.
void OnTakenPageStarted(SceneKey key, platform::Window window, bool ok) {
  if (ok || !IsCurrent(key)) return;
  SceneSlot& slot = Scenes()[key.index];
  if (slot.ready) return;
  if (slot.controller) browser::Close(slot.controller.get());
  slot.webView.reset();
  slot.controller.reset();
  slot.pageServed = false;
  slot.sharesMapped = 0;
  StartSceneBrowser(key, window);
}

// Moves the ready spare into the scene's slot and starts its page as the scene: the bounds of
// the rectangle, the drive hosts as they are now, index.html rewritten if it changed, and the
// page's own "ready", which reaches the scene through the message loop.
void GiveSpareTo(const Claim& claim) {
  Spare& spare = TheSpare();
  SceneSlot& slot = Scenes()[claim.key.index];
  slot.controller = std::move(spare.controller);
  slot.webView = std::move(spare.webView);
  spare.route->scene = claim.key;
  ClearSpare(spare);

  browser::Controller* controller = slot.controller.get();
  int width = 0;
  int height = 0;
  platform::GetClientSize(claim.window, &width, &height);
  browser::SetParentWindow(controller, claim.window);
  browser::SetBounds(controller, width, height);
  browser::SetParked(controller, false);

  browser::WebView* webView = slot.webView.get();
  if (browser::CanMapHosts(webView)) {
    MapDriveHosts(webView);
    slot.pageServed = DeployScenePage(webView);
  }
  browser::ExecuteScript(webView, kStartTakenScene, [key = claim.key, window = claim.window](bool ok, const std::u16string&) {
    OnTakenPageStarted(key, window, ok);
  });
}

void OnSpareMessage(const std::shared_ptr<MessageRoute>& route, const std::u16string* text) {
  if (route->scene) {
    OnWebMessage(*route->scene, text);
    return;
  }
  Spare& spare = TheSpare();
  if (route != spare.route || !text || !IsReadyMessage(*text) || spare.ready) return;
  spare.starting = false;
  spare.ready = true;
  const std::optional<Claim> claim = spare.claim;
  spare.claim.reset();
  if (claim && IsCurrent(claim->key)) {
    GiveSpareTo(*claim);
  } else {
    browser::SetParked(spare.controller.get(), true);
  }
}

// The spare's page ended: a parked spare is dropped, a taken one is its scene's.
void OnSparePageEnded(const std::shared_ptr<MessageRoute>& route, const browser::WebView* webView,
                      browser::PageEnd end) {
  if (route->scene) {
    OnPageEnded(*route->scene, webView, end);
    return;
  }
  if (end == browser::PageEnd::kBrowserGone) SharedEnvironment().reset();
  if (route == TheSpare().route) DropSpare();
}

void OnSpareController(std::uint32_t generation, bool ok, browser::Controller* controller) {
  BrowserRef<browser::Controller> arrived(controller);
  Spare& spare = TheSpare();
  if (generation != spare.generation) {
    if (arrived) browser::Close(arrived.get());
    return;
  }
  if (!ok || !arrived) {
    DropSpare();
    return;
  }
  spare.controller = std::move(arrived);
  spare.webView.reset(browser::GetWebView(spare.controller.get()));
  browser::WebView* webView = spare.webView.get();
  if (!webView) {
    DropSpare();
    return;
  }
  int width = 0;
  int height = 0;
  if (!platform::GetClientSize(spare.sizedLike, &width, &height)) {
    platform::GetClientSize(hostlink::Host().mainWindow, &width, &height);
  }
  browser::SetBounds(spare.controller.get(), width, height);
  browser::SetVisible(spare.controller.get(), false);
  spare.route = std::make_shared<MessageRoute>();
  browser::AddMessageHandler(webView, [route = spare.route](const std::u16string* text) { OnSpareMessage(route, text); });
  browser::AddPageEndHandler(webView, [route = spare.route, webView](browser::PageEnd end) {
    OnSparePageEnded(route, webView, end);
  });
  OpenScenePage(webView);  // the taking deploys the page again and learns then whether it is served
}

bool MaySpare() {
  const Spare& spare = TheSpare();
  return !SpareSwitchedOff() && !hostlink::Host().shutdown && SharedEnvironment() && !spare.starting && !spare.ready &&
         LiveSceneCount() < kSceneSlotCount && platform::IsWindow(hostlink::Host().mainWindow);
}

void OnIdle() {
  if (!MaySpare()) return;
  Spare& spare = TheSpare();
  spare.starting = true;
  browser::CreateController(SharedEnvironment().get(), hostlink::Host().mainWindow,
                            [generation = spare.generation](bool ok, browser::Controller* controller) {
                              OnSpareController(generation, ok, controller);
                            });
}

// Never destroyed, as the spare's state.
platform::Timer& IdleTimer() {
  static auto* timer = new platform::Timer(OnIdle);
  return *timer;
}

// Ends the spare's timer and state; its browser objects are already let go of.
void StopSpare() {
  IdleTimer().Stop();
  ClearSpare(TheSpare());
}

}  // namespace

void ScheduleSparePage(platform::Window sizedLike) {
  if (!MaySpare()) return;
  TheSpare().sizedLike = sizedLike;
  IdleTimer().Start(kIdleBeforeSpare);
}

void PostponeSparePage() {
  if (IdleTimer().running()) IdleTimer().Start(kIdleBeforeSpare);
}

bool TakeSparePage(SceneKey key, platform::Window window) {
  Spare& spare = TheSpare();
  PostponeSparePage();
  if (spare.claim || (!spare.starting && !spare.ready)) return false;
  if (spare.starting) {
    spare.claim = Claim{key, window};
    // A page that died while loading would never say "ready": one that cannot run a script is dropped.
    if (spare.webView) {
      browser::ExecuteScript(spare.webView.get(), u"0", [generation = spare.generation](bool ok, const std::u16string&) {
        if (!ok && generation == TheSpare().generation) DropSpare();
      });
    }
    return true;
  }
  GiveSpareTo({key, window});
  return true;
}

void ReleaseSparePage() {
  TheSpare().webView.reset();
  TheSpare().controller.reset();
  StopSpare();
}

void ForgetSparePage() {
  TheSpare().webView.forget();
  TheSpare().controller.forget();
  StopSpare();
}

browser::WebView* SpareWebView() { return TheSpare().webView.get(); }

bool SparePageDue() { return IdleTimer().running(); }

SpareState CurrentSpare() {
  const Spare& spare = TheSpare();
  return spare.ready ? SpareState::kReady : spare.starting ? SpareState::kLoading : SpareState::kNone;
}

}  // namespace scene
