#include "relay_objects.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "com_object.h"
#include "event_args.h"
#include "event_handlers.h"
#include "input_window.h"
#include "mapping_folder.h"
#include "message_queue.h"
#include "runtime_vtables.h"
#include "wide_text.h"

namespace relay_client {
namespace {

using webview2_double::CallSlot;
using webview2_double::ComObject;
using webview2_double::EnterCall;
using webview2_double::EventHandlers;
using webview2_double::OffersAll;

constexpr std::size_t kMostNavigateToStringBytes = 2 * 1024 * 1024;
constexpr HRESULT kInvalidState = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);

constexpr ULONGLONG kAnswerDeadlineMs = 90000;
constexpr UINT kDeadlineCheckMs = 5000;

struct Awaited {
  const char* call;
  ULONGLONG asked;
  Answer answer;
};
std::map<std::string, Awaited> answers;
int lastId = 0;

void CALLBACK CheckDeadlines(HWND, UINT, UINT_PTR, DWORD) {
  const ULONGLONG now = GetTickCount64();
  for (const auto& [id, awaited] : answers) {
    if (now - awaited.asked > kAnswerDeadlineMs) {
      Fatal(std::string("the relay did not answer ") + awaited.call + " (request " + id + ") within " +
            std::to_string(kAnswerDeadlineMs / 1000) + " s");
    }
  }
}

// One browser of the relay, shared by its controller and its web view.
struct Page {
  std::string id;
  bool closed = false;
  void* webView = nullptr;  // not counted: the web view outlives its page's messages
  EventHandlers messageHandlers;
  EventHandlers failureHandlers;
  EventHandlers navigationHandlers;
  std::wstring source;  // the address of the document the plug-in last navigated to
};
std::map<std::string, std::weak_ptr<Page>> pages;

std::shared_ptr<Page> OpenPage(const std::string& id) {
  const auto found = pages.find(id);
  const std::shared_ptr<Page> page = found == pages.end() ? nullptr : found->second.lock();
  return page && !page->closed ? page : nullptr;
}

void DeliverMessage(const Fields& fields) {  // message CID string TEXT | message CID other
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  if (!page) return;
  const std::optional<std::wstring> text =
      fields.size() > 3 && fields[2] == "string" ? std::optional(Wide(fields[3])) : std::nullopt;
  void* args = webview2_double::NewWebMessageArgs(page->source, text);
  page->messageHandlers.Raise(abi::ICoreWebView2WebMessageReceivedEventHandler::Invoke, page->webView, args);
  webview2_double::ReleaseOf(args);
}

// The page's end as the runtime reports it: BROWSER_PROCESS_EXITED 0, RENDER_PROCESS_EXITED 1.
void DeliverEnd(const Fields& fields) {  // ended CID renderer|browser
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  if (!page) return;
  void* args = webview2_double::NewProcessFailedArgs(fields.at(2) == "browser" ? 0 : 1);
  page->failureHandlers.Raise(abi::ICoreWebView2ProcessFailedEventHandler::Invoke, page->webView, args);
  webview2_double::ReleaseOf(args);
}

// The plug-in's own navigation of a page's main frame, as the runtime makes it: NavigationStarting
// first, from the message loop; a cancelled one goes no further, else `go` sends it on. (The
// navigations a page starts itself happen in the relay's browser, which tells nothing of them.)
void StartNavigation(const std::shared_ptr<Page>& page, const std::wstring& uri, std::function<void()> go) {
  webview2_double::Post([page, uri, go] {
    if (page->closed) return;
    void* args = webview2_double::NewNavigationStartingArgs(uri);
    page->navigationHandlers.Raise(abi::ICoreWebView2NavigationStartingEventHandler::Invoke, page->webView, args);
    const bool cancelled = webview2_double::NavigationCancelled(args);
    webview2_double::ReleaseOf(args);
    if (cancelled || page->closed) return;
    page->source = uri;
    go();
  });
}

// --- The browser -------------------------------------------------------------------------------

struct BrowserState : OffersAll {
  static constexpr const char* kName = "WebView";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2::kIid, &abi::ICoreWebView2_2::kIid,
                                                 &abi::ICoreWebView2_3::kIid, &abi::kUnknownIid};
  std::shared_ptr<Page> page;
};
using BrowserObject = ComObject<BrowserState>;

struct BrowserCalls {
  using Object = BrowserObject;

  static HRESULT __stdcall Navigate(BrowserObject* self, const wchar_t* uri) {
    EnterCall("WebView.Navigate");
    if (!uri) return E_INVALIDARG;
    const std::shared_ptr<Page>& page = self->state.page;
    if (page->closed) return kInvalidState;
    const std::string address = Utf8(uri);
    StartNavigation(page, uri, [page, address] { Send({"navigate", page->id, address}); });
    return S_OK;
  }

  static HRESULT __stdcall NavigateToString(BrowserObject* self, const wchar_t* html) {
    EnterCall("WebView.NavigateToString");
    if (!html) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    const std::string text = Utf8(html);
    if (text.size() > kMostNavigateToStringBytes) return E_INVALIDARG;
    const std::shared_ptr<Page>& page = self->state.page;
    // A text's document is at about:blank.
    StartNavigation(page, L"about:blank", [page, text] { Send({"html", page->id, text}); });
    return S_OK;
  }

  static HRESULT __stdcall ExecuteScript(BrowserObject* self, const wchar_t* script, void* handler) {
    EnterCall("WebView.ExecuteScript");
    if (!script) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    webview2_double::AddRefOf(handler);
    const std::string id = ExpectAnswer("WebView.ExecuteScript", [handler](bool ok, const std::string& json) {
      if (!handler) return;
      const std::wstring value = Wide(json);
      CallSlot<HRESULT>(handler, abi::ICoreWebView2ExecuteScriptCompletedHandler::Invoke, ok ? S_OK : E_FAIL,
                        ok ? value.c_str() : nullptr);
      webview2_double::ReleaseOf(handler);
    });
    Send({"script", id, self->state.page->id, Utf8(script)});
    return S_OK;
  }

  static HRESULT __stdcall add_NavigationStarting(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_NavigationStarting");
    if (!handler || !token) return E_INVALIDARG;
    *token = self->state.page->navigationHandlers.Add(handler);
    return S_OK;
  }

  static HRESULT __stdcall add_WebMessageReceived(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_WebMessageReceived");
    if (!handler || !token) return E_INVALIDARG;
    *token = self->state.page->messageHandlers.Add(handler);
    return S_OK;
  }

  static HRESULT __stdcall add_ProcessFailed(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_ProcessFailed");
    if (!handler || !token) return E_INVALIDARG;
    *token = self->state.page->failureHandlers.Add(handler);
    return S_OK;
  }

  static HRESULT __stdcall SetVirtualHostNameToFolderMapping(BrowserObject* self, const wchar_t* host,
                                                             const wchar_t* folder, std::int32_t) {
    EnterCall("WebView3.SetVirtualHostNameToFolderMapping");
    if (!host || !folder) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    std::string unixFolder = UnixPath(webview2_double::AbsoluteFolder(folder));
    if (unixFolder.empty()) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    if (unixFolder.back() != '/') unixFolder += '/';
    Send({"map", self->state.page->id, Utf8(host), unixFolder});
    return S_OK;
  }
};

BrowserObject* NewBrowser(const std::shared_ptr<Page>& page) {
  auto* browser = new BrowserObject{webview2_double::BrowserVtable<BrowserCalls>()};
  browser->state.page = page;
  page->webView = browser;
  return browser;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState : OffersAll {
  static constexpr const char* kName = "Controller";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Controller::kIid, &abi::kUnknownIid};
  std::shared_ptr<Page> page;
  BrowserObject* browser = nullptr;
  BOOL visible = TRUE;
  RECT bounds{};
  HWND window = nullptr;  // the browser's window in the parent: it takes the input
  ~ControllerState() {
    DestroyInputWindow(window);
    if (browser) BrowserObject::Release(browser);
  }
};
using ControllerObject = ComObject<ControllerState>;

// The host's name of a window (a rectangle's name), which the relay gives the page's console.
std::string WindowTitle(HWND window) {
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return Utf8(title);
}

// Every controller call but Close: the controller must be open.
void EnterOpen(ControllerObject* self, const char* name) {
  EnterCall(name);
  if (self->state.page->closed) Fatal(std::string("the plug-in called ") + name + " on a closed controller");
}

struct ControllerCalls {
  using Object = ControllerObject;

  static HRESULT __stdcall get_IsVisible(ControllerObject* self, BOOL* visible) {
    EnterOpen(self, "Controller.get_IsVisible");
    if (!visible) return E_POINTER;
    *visible = self->state.visible;
    return S_OK;
  }

  static HRESULT __stdcall put_IsVisible(ControllerObject* self, BOOL visible) {
    EnterOpen(self, "Controller.put_IsVisible");
    self->state.visible = visible;
    ShowWindow(self->state.window, visible ? SW_SHOWNA : SW_HIDE);
    Send({"visible", self->state.page->id, visible ? "1" : "0"});
    return S_OK;
  }

  static HRESULT __stdcall get_Bounds(ControllerObject* self, RECT* bounds) {
    EnterOpen(self, "Controller.get_Bounds");
    if (!bounds) return E_POINTER;
    *bounds = self->state.bounds;
    return S_OK;
  }

  static HRESULT __stdcall put_Bounds(ControllerObject* self, RECT bounds) {
    EnterOpen(self, "Controller.put_Bounds");
    self->state.bounds = bounds;
    const long width = bounds.right - bounds.left;
    const long height = bounds.bottom - bounds.top;
    if (width < 0 || height < 0) return E_INVALIDARG;
    MoveWindow(self->state.window, bounds.left, bounds.top, width, height, FALSE);
    Send({"bounds", self->state.page->id, std::to_string(width), std::to_string(height)});
    return S_OK;
  }

  static HRESULT __stdcall put_ParentWindow(ControllerObject* self, HWND parent) {
    EnterOpen(self, "Controller.put_ParentWindow");
    if (!IsWindow(parent)) return E_INVALIDARG;
    SetParent(self->state.window, parent);
    Send({"parent", self->state.page->id, WindowTitle(parent)});
    return S_OK;
  }

  static HRESULT __stdcall Close(ControllerObject* self) {
    EnterCall("Controller.Close");
    if (self->state.page->closed) Fatal("the plug-in called Controller.Close twice");
    self->state.page->closed = true;
    DestroyInputWindow(self->state.window);
    self->state.window = nullptr;
    Send({"close", self->state.page->id});
    return S_OK;
  }

  static HRESULT __stdcall get_CoreWebView2(ControllerObject* self, void** browser) {
    EnterOpen(self, "Controller.get_CoreWebView2");
    if (!browser) return E_POINTER;
    BrowserObject::AddRef(self->state.browser);
    *browser = self->state.browser;
    return S_OK;
  }
};

ControllerObject* NewController(const std::shared_ptr<Page>& page, HWND parent, const RECT& bounds) {
  auto* controller = new ControllerObject{webview2_double::ControllerVtable<ControllerCalls>()};
  controller->state.page = page;
  controller->state.browser = NewBrowser(page);
  controller->state.bounds = bounds;
  controller->state.window = CreateInputWindow(parent, bounds, page->id);
  return controller;
}

// --- Environment -------------------------------------------------------------------------------

struct EnvironmentState : OffersAll {
  static constexpr const char* kName = "Environment";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Environment::kIid, &abi::kUnknownIid};
};
using EnvironmentObject = ComObject<EnvironmentState>;

struct EnvironmentCalls {
  using Object = EnvironmentObject;

  static HRESULT __stdcall CreateCoreWebView2Controller(EnvironmentObject*, HWND parent, void* handler) {
    EnterCall("Environment.CreateCoreWebView2Controller");
    if (!handler) return E_POINTER;
    RECT client{};
    if (!IsWindow(parent) || !GetClientRect(parent, &client)) return E_INVALIDARG;
    auto page = std::make_shared<Page>();
    page->id = "c" + std::to_string(++lastId);
    webview2_double::AddRefOf(handler);
    const std::string id =
        ExpectAnswer("Environment.CreateCoreWebView2Controller", [handler, parent, page, client](bool ok, const std::string&) {
          ControllerObject* controller = nullptr;
          if (ok) {
            controller = NewController(page, parent, client);
            pages[page->id] = page;
          }
          CallSlot<HRESULT>(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke,
                            ok ? S_OK : E_FAIL, static_cast<void*>(controller));
          if (controller) ControllerObject::Release(controller);
          webview2_double::ReleaseOf(handler);
        });
    Send(
        {"controller", id, page->id, std::to_string(client.right), std::to_string(client.bottom), WindowTitle(parent)});
    return S_OK;
  }
};

}  // namespace

std::string ExpectAnswer(const char* call, Answer answer) {
  static const UINT_PTR timer = SetTimer(nullptr, 0, kDeadlineCheckMs, &CheckDeadlines);
  (void)timer;
  const std::string id = std::to_string(++lastId);
  answers[id] = Awaited{call, GetTickCount64(), std::move(answer)};
  return id;
}

void OnRelayLine(const Fields& fields) {
  if (fields[0] == "message" && fields.size() >= 3) {
    DeliverMessage(fields);
    return;
  }
  if (fields[0] == "ended" && fields.size() >= 3) {
    DeliverEnd(fields);
    return;
  }
  if (fields[0] != "done" || fields.size() < 3) Fatal("the relay sent an unknown line: " + fields[0]);
  const auto found = answers.find(fields[1]);
  if (found == answers.end()) Fatal("the relay answered request " + fields[1] + ", which was never made");
  const Answer answer = std::move(found->second.answer);
  answers.erase(found);
  answer(fields[2] == "ok", fields.size() > 3 ? fields[3] : "");
}

void* NewEnvironment() { return new EnvironmentObject{webview2_double::EnvironmentVtable<EnvironmentCalls>()}; }

}  // namespace relay_client
