// The browser door over WebView2. Completions and events come from the runtime, which
// delivers them through the message loop of the thread that made the call.
#include <chrono>
#include <memory>

#include "base/utf.h"
#include "browser/browser.h"
#include "browser/files/url_parts.h"
#include "browser/webview2/com_apartment.h"
#include "browser/webview2/completion_handlers.h"
#include "browser/webview2/door_objects.h"
#include "browser/webview2/file_server.h"
#include "browser/webview2/navigation_guard.h"
#include "browser/webview2/runtime_entry.h"
#include "browser/webview2/runtime_start.h"
#include "browser/webview2/unguarded_build.h"
#include "platform/platform.h"

namespace browser {

using namespace webview2;

namespace {

// Registers an event handler made for this call; the browser keeps a reference of its own.
template <typename Add, typename Handler>
void AddEventHandler(webview2::WebView* com, Add WebViewSlots::*add, Handler* handler) {
  EventRegistrationToken token{};
  (com->slots->*add)(com, handler, &token);
  ReleaseOf(handler);
}

}  // namespace

void AddRef(Environment* object) { AddRefOf(Com(object)); }
void AddRef(Controller* object) { AddRefOf(Com(object)); }
void AddRef(WebView* object) { AddRefOf(Com(object)); }
void Release(Environment* object) { ReleaseOf(Com(object)); }
void Release(Controller* object) { ReleaseOf(Com(object)); }
void Release(WebView* object) { ReleaseOf(Com(object)); }

bool RuntimeAvailable() {
  EnsureComApartment();
  return RuntimeInstalled();
}

void CreateEnvironment(const std::u16string& browserArguments, EnvironmentDone done) {
  EnsureComApartment();
  StartEnvironment(kUnguarded ? browserArguments + kUnguardedBrowserArguments : browserArguments, std::move(done));
}

std::u16string TakeEnvironmentFailure() { return TakeStartFailure(); }

// A controller creation that has not completed by its deadline fails alone, told as a
// completion's failure with ERROR_TIMEOUT; a controller that completes after it is closed.
void CreateController(Environment* environment, platform::Window parent, ControllerDone done) {
  struct Creation {
    bool told = false;
    std::unique_ptr<platform::Timer> deadline;
  };
  webview2::Environment* com = Com(environment);
  if (!com) return;
  AddRefOf(com);
  const std::shared_ptr<webview2::Environment> maker(com, [](webview2::Environment* each) { ReleaseOf(each); });
  auto creation = std::make_shared<Creation>();
  const auto finish = [done, creation, maker](Hresult result, webview2::Controller* controller) {
    if (creation->told) {
      if (controller) controller->slots->Close(controller);
      return;
    }
    creation->told = true;
    creation->deadline.reset();
    if (!controller) {
      NoteControllerFailure(result);
      done(false, nullptr);
      return;
    }
    AddRefOf(controller);
    webview2::WebView* webView = nullptr;
    if (Succeeded(controller->slots->get_CoreWebView2(controller, &webView)) && webView) {
      GuardNavigations(webView);
      ServeFileHosts(webView, maker.get(), SceneOriginsOf(webView));
    }
    ReleaseOf(webView);
    done(true, Door(controller));
  };
  ControllerCompletedHandler* handler = NewControllerHandler(finish);
  const Hresult started =
      com->slots->CreateCoreWebView2Controller(com, reinterpret_cast<WindowHandle>(parent), handler);
  ReleaseOf(handler);
  // A refused request never completes: its failure is told from the pump, as a completion's.
  if (!Succeeded(started)) {
    platform::PostTask([finish, started] { finish(started, nullptr); });
    return;
  }
  creation->deadline = std::make_unique<platform::Timer>([finish] { finish(kTimedOut, nullptr); });
  creation->deadline->Start(std::chrono::milliseconds(kControllerDeadlineMs));
}

WebView* GetWebView(Controller* controller) {
  webview2::Controller* com = Com(controller);
  webview2::WebView* webView = nullptr;
  if (!com || !Succeeded(com->slots->get_CoreWebView2(com, &webView))) return nullptr;
  return Door(webView);
}

void SetBounds(Controller* controller, int width, int height) {
  if (webview2::Controller* com = Com(controller)) com->slots->put_Bounds(com, Rect{0, 0, width, height});
}

void SetVisible(Controller* controller, bool visible) {
  if (webview2::Controller* com = Com(controller)) com->slots->put_IsVisible(com, visible ? 1 : 0);
}

// A hidden WebView2 draws nothing and the runtime throttles its page.
void SetParked(Controller* controller, bool parked) { SetVisible(controller, !parked); }

void SetParentWindow(Controller* controller, platform::Window parent) {
  if (webview2::Controller* com = Com(controller)) com->slots->put_ParentWindow(com, reinterpret_cast<WindowHandle>(parent));
}

void Close(Controller* controller) {
  webview2::Controller* com = Com(controller);
  if (!com) return;
  webview2::WebView* webView = nullptr;
  if (Succeeded(com->slots->get_CoreWebView2(com, &webView)) && webView) {
    ForgetNavigations(webView);
    ForgetFileHosts(webView);
  }
  ReleaseOf(webView);
  com->slots->Close(com);
}

bool CanMapHosts(WebView* webView) {
  WebView3* mapping = QueryOf<WebView3>(Com(webView));
  ReleaseOf(mapping);
  return mapping != nullptr;
}

// The page host's own documents read it; other documents may only load its files into
// themselves. The test-only build lets every page read every host.
void MapHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  WebView3* mapping = QueryOf<WebView3>(Com(webView));
  if (!mapping) return;
  NoteMappedHost(Com(webView), host);
  mapping->slots->SetVirtualHostNameToFolderMapping(
      mapping, host.c_str(), folder.c_str(),
      kUnguarded ? HostResourceAccessKind::kAllow : HostResourceAccessKind::kDenyCors);
  ReleaseOf(mapping);
}

// No access kind lets the scene's other hosts read a host and keeps every other page out, so
// the plug-in serves the file hosts itself (file_server.h); the test-only build maps them.
void MapFileHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  if (kUnguarded) {
    MapHostToFolder(webView, host, folder);
    return;
  }
  NoteMappedHost(Com(webView), host);
  AddFileHost(Com(webView), host, folder);
}

void AddMessageHandler(WebView* webView, MessageHandler handler) {
  if (webview2::WebView* com = Com(webView)) {
    AddEventHandler(com, &WebViewSlots::add_WebMessageReceived,
                    NewWebMessageHandler(std::move(handler), OwnDocumentsOf(com)));
  }
}

void AddPageEndHandler(WebView* webView, PageEndHandler handler) {
  if (webview2::WebView* com = Com(webView)) {
    AddEventHandler(com, &WebViewSlots::add_ProcessFailed, NewProcessFailedHandler(std::move(handler)));
  }
}

// The text's host is one of the scene's, as a mapped host is: its document's reads of the
// file hosts are answered.
void ServeText(WebView* webView, const std::u16string& url, const std::string& html) {
  webview2::WebView* com = Com(webView);
  if (!com) return;
  NoteMappedHost(com, base::Utf8ToWide(browser_files::SplitUrl(base::WideToUtf8(url)).host));
  AddServedText(com, url, html);
}

void Navigate(WebView* webView, const std::u16string& url) {
  webview2::WebView* com = Com(webView);
  if (!com) return;
  NoteNavigate(com, url);
  com->slots->Navigate(com, url.c_str());
}

void NavigateToString(WebView* webView, const std::u16string& html) {
  webview2::WebView* com = Com(webView);
  if (!com) return;
  NoteNavigateToString(com);
  com->slots->NavigateToString(com, html.c_str());
}

void ExecuteScript(WebView* webView, const std::u16string& script, ScriptDone done) {
  webview2::WebView* com = Com(webView);
  if (!com) return;
  ScriptCompletedHandler* handler = done ? NewScriptHandler(done) : nullptr;
  const Hresult called = com->slots->ExecuteScript(com, script.c_str(), handler);
  ReleaseOf(handler);
  // A browser that has gone away refuses the call; the completion still reports it, later.
  if (!Succeeded(called) && done) platform::PostTask([done] { done(false, std::u16string()); });
}

}  // namespace browser
