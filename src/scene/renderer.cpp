#include "scene/renderer.h"

#include "base/utf.h"
#include "hostlink/host_context.h"
#include "scene/network_shares.h"
#include "scene/page_deploy.h"
#include "scene/page_end.h"
#include "scene/page_from_text.h"
#include "scene/rect_window.h"
#include "scene/scene_api.h"
#include "scene/scene_errors.h"
#include "scene/shared_environment.h"
#include "scene/spare_page.h"
#include "scene/virtual_hosts.h"
#include "scene/web_message.h"

namespace scene {
namespace {

// The browser's web security stays on: its same-origin rule keeps a page the scene shows from
// reading what the scene's own hosts serve.
constexpr char16_t kBrowserArguments[] =
    u"--disable-features=BlockInsecurePrivateNetworkRequests,PrivateNetworkAccessRespectPreflightResults,"
    u"LocalNetworkAccessChecks";

void RequestController(browser::Environment* environment, SceneKey key, platform::Window window) {
  browser::CreateController(environment, window, [key, window](bool ok, browser::Controller* controller) {
    OnControllerCreated(key, window, ok, controller);
  });
}

// A browser that could not start, or ended while scenes were created, says why, once however
// many scenes waited for it; failures that arrive while the box is up (it pumps on Windows)
// are the same story and show nothing.
void ShowEnvironmentFailure() {
  static bool showing = false;
  const std::u16string failure = browser::TakeEnvironmentFailure();
  if (failure.empty() || showing) return;
  showing = true;
  ShowSceneError(base::WideToUtf8(failure).c_str(), platform::MessageIcon::Error);
  showing = false;
}

}  // namespace

void MapDriveHosts(browser::WebView* webView) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!platform::DriveRootExists(letter)) continue;
    const char lower = static_cast<char>(letter - 'A' + 'a');
    browser::MapFileHostToFolder(webView, base::Utf8ToWide(DriveHost(lower).c_str()),
                                 platform::DriveRootFolder(letter));
  }
}

std::size_t MapShareHosts(browser::WebView* webView, std::size_t mapped) {
  for (std::size_t i = mapped; i < ShareCount(); ++i) {
    std::u16string folder = base::Utf8ToWide(ShareRootAt(i) + "/");  // "\\server\share\" on Windows
    for (char16_t& c : folder) {
      if (c == u'/') c = platform::PathSeparator();
    }
    browser::MapFileHostToFolder(webView, base::Utf8ToWide(ShareHostAt(i)), folder);
  }
  return ShareCount();
}

bool OpenScenePage(browser::WebView* webView) {
  const bool served = browser::CanMapHosts(webView) && DeployScenePage(webView);
  // The page from text is shown at the page's address too, so that its reads of the scene's files
  // are the page host's.
  if (!served) browser::ServeText(webView, base::Utf8ToWide(kPageUrl), BuildScenePage());
  browser::Navigate(webView, base::Utf8ToWide(kPageUrl));
  return served;
}

void StartSceneBrowser(SceneKey key, platform::Window window) {
  if (SharedEnvironment()) {
    RequestController(SharedEnvironment().get(), key, window);
    return;
  }
  browser::CreateEnvironment(kBrowserArguments, [key, window](bool ok, browser::Environment* environment) {
    OnEnvironmentCreated(key, window, ok, environment);
  });
}

bool CreateRenderer(const char* rectName, const char* messageVar) {
  if (!rectName) rectName = "";
  if (!browser::RuntimeAvailable()) {
    ShowSceneError(kRuntimeMissingText, platform::MessageIcon::Error);
    return false;
  }
  const platform::Window window = QueryRectWindow(rectName);
  if (window == 0) {
    ShowSceneError(kRectangleNotFoundText, platform::MessageIcon::Error);
    return false;
  }
  const int existing = FindScene(rectName);
  if (existing >= 0) DestroyScene(existing);
  const int index = TakeFreeSlot();
  if (index < 0) {
    ShowSceneError(kMaxScenesText, platform::MessageIcon::Warning);
    return false;
  }
  const SceneKey key = OccupySlot(index, rectName, messageVar, window);
  if (!TakeSparePage(key, window)) StartSceneBrowser(key, window);
  return true;
}

void OnEnvironmentCreated(SceneKey key, platform::Window window, bool ok, browser::Environment* environment) {
  BrowserRef<browser::Environment> arrived(environment);
  if (!ok || !arrived) {
    if (IsCurrent(key)) Scenes()[key.index].ended = true;
    ShowEnvironmentFailure();
    return;
  }
  SharedEnvironment() = std::move(arrived);
  if (!IsCurrent(key)) return;  // the scene went away while the environment was being made
  RequestController(SharedEnvironment().get(), key, window);
}

void OnControllerCreated(SceneKey key, platform::Window window, bool ok, browser::Controller* controller) {
  BrowserRef<browser::Controller> arrived(controller);
  if (!ok || !arrived) {
    if (IsCurrent(key)) Scenes()[key.index].ended = true;
    ShowEnvironmentFailure();
    return;
  }
  if (!IsCurrent(key)) {
    browser::Close(arrived.get());  // stale: its slot was freed or taken by another scene
    return;
  }
  SceneSlot& slot = Scenes()[key.index];
  slot.controller = std::move(arrived);
  slot.webView.reset();
  slot.webView.reset(browser::GetWebView(slot.controller.get()));

  int width = 0;
  int height = 0;
  platform::GetClientSize(window, &width, &height);
  browser::SetBounds(slot.controller.get(), width, height);
  browser::SetVisible(slot.controller.get(), true);

  browser::WebView* webView = slot.webView.get();
  if (!webView) return;
  if (browser::CanMapHosts(webView)) MapDriveHosts(webView);
  browser::AddMessageHandler(webView, [key](const std::u16string* text) { OnWebMessage(key, text); });
  browser::AddPageEndHandler(webView, [key, webView](browser::PageEnd end) { OnPageEnded(key, webView, end); });
  slot.pageServed = OpenScenePage(webView);
}

}  // namespace scene
