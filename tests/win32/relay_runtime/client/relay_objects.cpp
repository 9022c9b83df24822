/*
 * Plays WebView2's environment, controller and web view as COM objects whose calls become text
 * lines for the relay. A call with a result to wait for registers a callback through ExpectAnswer,
 * sends its line under the new id and returns; the relay's `done` line later reaches OnRelayLine,
 * which runs that callback. The other lines name a page, and the handlers registered on that page
 * get the matching event. Controller and web view share one Page, whose closed flag cuts off later
 * events. The maps and the id counter have no lock, so calls and incoming lines must run on one
 * thread.
 */
#include "relay_objects.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "base/base64.h"
#include "com_object.h"
#include "event_args.h"
#include "event_handlers.h"
#include "fake_frame.h"
#include "input_window.h"
#include "mapping_folder.h"
#include "message_queue.h"
#include "runtime_vtables.h"
#include "web_resources.h"
#include "wide_text.h"

namespace relay_client {
namespace {

using webview2_double::CallSlot;
using webview2_double::ComObject;
using webview2_double::EnterCall;
using webview2_double::EventHandlers;
using webview2_double::NewWebResourceResponse;
using webview2_double::OffersAll;
using webview2_double::Put;
using webview2_double::RaiseWebResourceRequested;
using webview2_double::ResourceRequest;
using webview2_double::ResourceResponse;

// Counted in UTF-8 bytes after conversion, not in UTF-16 units: 2,097,152 bytes still pass, while
// 1,048,577 two-byte letters make 2,097,154 and are refused.
constexpr std::size_t kMostNavigateToStringBytes = 2 * 1024 * 1024;
// What navigation, script, filter and mapping calls on the web view return once the page is
// closed; a controller call in that state ends the process instead.
constexpr HRESULT kInvalidState = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);

// Requests are only looked at every 5 s, so one asked at 0 s is caught at the first check past 90
// s, up to about 95 s after it was asked.
constexpr ULONGLONG kAnswerDeadlineMs = 90000;
constexpr UINT kDeadlineCheckMs = 5000;

// A request still waiting for its `done` line. `call` is kept as a bare pointer, so it must
// outlive the request; the callers pass string literals.
struct Awaited {
  const char* call;
  ULONGLONG asked;
  Answer answer;
};
// Keyed by request id. An entry leaves the map before its answer runs, so what is here is exactly
// what the relay still owes.
std::map<std::string, Awaited> answers;
// Shared by request ids and page ids. In a process that makes one environment and then one
// controller, the environment request is "1", the page "c2" and the controller request "3".
int lastId = 0;

// Runs as a timer procedure, so it is called only while the thread that made the first request
// pumps messages.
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
  // The id this side chose for the page ("c" and a number); the relay's lines name the page by it.
  std::string id;
  // Set by Controller.Close and never cleared. OpenPage hides a closed page from incoming lines,
  // and posted navigations test it again when they run.
  bool closed = false;
  void* webView = nullptr;  // not counted: the web view outlives its page's messages
  EventHandlers messageHandlers;
  EventHandlers failureHandlers;
  EventHandlers navigationHandlers;
  EventHandlers frameHandlers;
  EventHandlers resourceHandlers;
  std::map<std::string, void*> frames;  // the iframes FrameCreated reported, by the relay's frame id
  // The map holds one reference on each frame for as long as the page lives, and gives it back
  // here.
  ~Page() {
    for (const auto& [id, frame] : frames) webview2_double::ReleaseOf(frame);
  }
};
// Weak, so that the map does not keep a page alive: the controller, the web view and pending
// callbacks own it.
std::map<std::string, std::weak_ptr<Page>> pages;

// Null for an id that was never registered, for a page already destroyed and for a closed one, so
// a line that was under way when the plug-in closed the page is dropped quietly. The returned
// shared_ptr also keeps the page alive while a handler runs, even if that handler closes the
// controller.
std::shared_ptr<Page> OpenPage(const std::string& id) {
  const auto found = pages.find(id);
  const std::shared_ptr<Page> page = found == pages.end() ? nullptr : found->second.lock();
  return page && !page->closed ? page : nullptr;
}

// message CID SOURCE string TEXT | message CID SOURCE other: SOURCE the posting document's address
void DeliverMessage(const Fields& fields) {
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  if (!page) return;
  // Only a string message has a fifth field. {"message", "c2", SOURCE, "string", "hi"} gives the
  // text "hi"; with "other" the args are made without a text, which differs from an empty string.
  const std::optional<std::wstring> text =
      fields.size() > 4 && fields[3] == "string" ? std::optional(Wide(fields[4])) : std::nullopt;
  void* args = webview2_double::NewWebMessageArgs(Wide(fields.at(2)), text);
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
// first, from the message loop; a cancelled one goes no further, else `go` sends it on, and the
// relay raises no second one for its document.
void StartNavigation(const std::shared_ptr<Page>& page, const std::wstring& uri, std::function<void()> go) {
  // Posted rather than raised here, so the plug-in's Navigate returns before its handler is
  // called. The task owns copies of the page pointer and the address, since the caller's may be
  // gone by then.
  webview2_double::Post([page, uri, go] {
    // The plug-in may have closed the controller between the call and this task.
    if (page->closed) return;
    void* args = webview2_double::NewNavigationStartingArgs(uri);
    page->navigationHandlers.Raise(abi::ICoreWebView2NavigationStartingEventHandler::Invoke, page->webView, args);
    // Read before the release below, which may free the args.
    const bool cancelled = webview2_double::NavigationCancelled(args);
    webview2_double::ReleaseOf(args);
    // Checked a second time because a handler may itself have closed the controller during the
    // raise.
    if (cancelled || page->closed) return;
    go();
  });
}

// A navigation a document started (navigating CID ASK FRAME URI; FRAME empty for the main
// frame): its NavigationStarting, the main frame's or that of the iframe FrameCreated reported.
void DeliverNavigation(const Fields& fields) {
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  // Stays false when the page is closed or unknown. The reply below is sent in that case too, as a
  // cancel, so the relay is not left waiting on its question.
  bool go = false;
  if (page && fields.at(3).empty()) {
    void* args = webview2_double::NewNavigationStartingArgs(Wide(fields.at(4)));
    page->navigationHandlers.Raise(abi::ICoreWebView2NavigationStartingEventHandler::Invoke, page->webView, args);
    go = !webview2_double::NavigationCancelled(args);
    webview2_double::ReleaseOf(args);
  } else if (page) {
    // The frame must have come in a `frame` line before; a navigation for an unknown one means the
    // two sides disagree, and that ends the process.
    const auto frame = page->frames.find(fields[3]);
    if (frame == page->frames.end()) Fatal("the relay navigates frame " + fields[3] + ", never reported");
    go = webview2_double::StartFrameNavigation(frame->second, Wide(fields.at(4)));
  }
  Send({"navigation", fields.at(2), go ? "go" : "cancel"});
}

// An iframe of the main frame's document: FrameCreated (frame CID FRAME).
void DeliverFrame(const Fields& fields) {
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  // A frame id seen before is ignored: a second object would overwrite the first in the map, lose
  // its reference and raise FrameCreated twice.
  if (!page || page->frames.count(fields.at(2))) return;
  void* frame = webview2_double::NewFakeFrame();
  // Stored before the event is raised, so the frame already has its owner when the plug-in's
  // handlers run.
  page->frames[fields[2]] = frame;
  void* args = webview2_double::NewFrameCreatedArgs(frame);
  page->frameHandlers.Raise(abi::ICoreWebView2FrameCreatedEventHandler::Invoke, page->webView, args);
  webview2_double::ReleaseOf(args);
}

// A request a filter took (requested CID ASK URI METHOD CONTEXT HEADER_LINES): WebResourceRequested,
// then the response back, or the request passed on.
void DeliverResourceRequest(const Fields& fields) {
  const std::string ask = fields.at(2);
  const std::shared_ptr<Page> page = OpenPage(fields.at(1));
  if (!page) {
    // With no page there is nobody to ask, but the relay still needs a reply to let the request
    // continue.
    Send({"pass", ask});
    return;
  }
  ResourceRequest request{Wide(fields.at(3)), Wide(fields.at(4)), std::atoi(fields.at(5).c_str()), {}};
  std::istringstream lines(fields.at(6));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos)
      request.headers.emplace_back(Wide(line.substr(0, colon)), Wide(line.substr(colon + 2)));
  }
  // The callback may run long after this function has returned, when a handler took a deferral, so
  // it holds its own copy of `ask`. No response means the request passes on; a body travels as
  // Base64 because the line's fields are text.
  RaiseWebResourceRequested(page->resourceHandlers, page->webView, std::move(request),
                            [ask](const std::optional<ResourceResponse>& response) {
                              if (!response) {
                                Send({"pass", ask});
                                return;
                              }
                              Send({"respond", ask, std::to_string(response->status), response->reason,
                                    response->headers, base::Base64Encode(response->body)});
                            });
}

// --- The browser -------------------------------------------------------------------------------

struct BrowserState : OffersAll {
  static constexpr const char* kName = "WebView";
  // One object can stand for all of these because each later interface extends the one before:
  // BrowserVtable makes a table as long as ICoreWebView2_4's, and its front part serves the older
  // ones.
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2::kIid, &abi::ICoreWebView2_2::kIid,
                                                 &abi::ICoreWebView2_3::kIid, &abi::ICoreWebView2_4::kIid,
                                                 &abi::kUnknownIid};
  std::shared_ptr<Page> page;
};
using BrowserObject = ComObject<BrowserState>;

// The one path for the web view's add_ calls. Both pointers are checked before anything is stored,
// so a refused call leaves the handler list as it was.
HRESULT AddHandler(EventHandlers& handlers, void* handler, std::int64_t* token) {
  if (!handler || !token) return E_INVALIDARG;
  *token = handlers.Add(handler);
  return S_OK;
}

// The web view's slots. Each hands its name to EnterCall before anything else, so that a crash
// report can name the call, and checks its arguments before the page's state.
struct BrowserCalls {
  using Object = BrowserObject;

  static HRESULT __stdcall Navigate(BrowserObject* self, const wchar_t* uri) {
    EnterCall("WebView.Navigate");
    if (!uri) return E_INVALIDARG;
    const std::shared_ptr<Page>& page = self->state.page;
    if (page->closed) return kInvalidState;
    // Converted now, since the caller's pointer need not last until the posted navigation runs.
    // The lambda copies the shared_ptr behind the `page` reference, not the reference itself.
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

  // Returns as soon as the script is sent; the result comes later from the message pump. A null
  // handler is accepted: the script still runs and its answer is dropped.
  static HRESULT __stdcall ExecuteScript(BrowserObject* self, const wchar_t* script, void* handler) {
    EnterCall("WebView.ExecuteScript");
    if (!script) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    // The plug-in may let go of its handler right after this call, so one reference is held until
    // the answer has been delivered.
    webview2_double::AddRefOf(handler);
    const std::string id = ExpectAnswer("WebView.ExecuteScript", [handler](bool ok, const std::string& json) {
      if (!handler) return;
      // Kept in a local so that the pointer given to the handler stays valid during the call. The
      // handler sees S_OK with the JSON, or E_FAIL with a null text.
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
    return AddHandler(self->state.page->navigationHandlers, handler, token);
  }

  static HRESULT __stdcall add_WebMessageReceived(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_WebMessageReceived");
    return AddHandler(self->state.page->messageHandlers, handler, token);
  }

  static HRESULT __stdcall add_ProcessFailed(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_ProcessFailed");
    return AddHandler(self->state.page->failureHandlers, handler, token);
  }

  static HRESULT __stdcall add_WebResourceRequested(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView.add_WebResourceRequested");
    return AddHandler(self->state.page->resourceHandlers, handler, token);
  }

  static HRESULT __stdcall add_FrameCreated(BrowserObject* self, void* handler, std::int64_t* token) {
    EnterCall("WebView4.add_FrameCreated");
    return AddHandler(self->state.page->frameHandlers, handler, token);
  }

  // COREWEBVIEW2_WEB_RESOURCE_CONTEXT runs from ALL 0 to OTHER 16.
  static HRESULT Filter(BrowserObject* self, const char* change, const wchar_t* uri, std::int32_t context) {
    if (!uri || context < 0 || context > 16) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    Send({"filter", self->state.page->id, change, Utf8(uri), std::to_string(context)});
    return S_OK;
  }

  static HRESULT __stdcall AddWebResourceRequestedFilter(BrowserObject* self, const wchar_t* uri,
                                                         std::int32_t context) {
    EnterCall("WebView.AddWebResourceRequestedFilter");
    return Filter(self, "add", uri, context);
  }

  static HRESULT __stdcall RemoveWebResourceRequestedFilter(BrowserObject* self, const wchar_t* uri,
                                                            std::int32_t context) {
    EnterCall("WebView.RemoveWebResourceRequestedFilter");
    return Filter(self, "remove", uri, context);
  }

  // COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND: DENY 0, ALLOW 1, DENY_CORS 2.
  static HRESULT __stdcall SetVirtualHostNameToFolderMapping(BrowserObject* self, const wchar_t* host,
                                                             const wchar_t* folder, std::int32_t access) {
    EnterCall("WebView3.SetVirtualHostNameToFolderMapping");
    if (!host || !folder || access < 0 || access > 2) return E_INVALIDARG;
    if (self->state.page->closed) return kInvalidState;
    std::string unixFolder = UnixPath(webview2_double::AbsoluteFolder(folder));
    if (unixFolder.empty()) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    if (unixFolder.back() != '/') unixFolder += '/';
    Send({"map", self->state.page->id, Utf8(host), unixFolder, std::to_string(access)});
    return S_OK;
  }
};

void* const* BrowserVtable() {
  namespace Browser = abi::ICoreWebView2;
  // Built once and shared by all web views. It must not change after that, because each object
  // keeps the bare pointer to its data.
  static const webview2_double::Vtable slots = [] {
    webview2_double::Vtable made = webview2_double::BrowserSlots<BrowserCalls>(abi::ICoreWebView2_4::kSlotCount);
    Put(made, Browser::add_WebResourceRequested, &BrowserCalls::add_WebResourceRequested);
    Put(made, Browser::AddWebResourceRequestedFilter, &BrowserCalls::AddWebResourceRequestedFilter);
    Put(made, Browser::RemoveWebResourceRequestedFilter, &BrowserCalls::RemoveWebResourceRequestedFilter);
    Put(made, abi::ICoreWebView2_4::add_FrameCreated, &BrowserCalls::add_FrameCreated);
    return made;
  }();
  return slots.data();
}

BrowserObject* NewBrowser(const std::shared_ptr<Page>& page) {
  auto* browser = new BrowserObject{BrowserVtable()};
  browser->state.page = page;
  // The web view owns the page, so this pointer back is not counted; a counted one would form a
  // cycle that keeps both alive.
  page->webView = browser;
  return browser;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState : OffersAll {
  static constexpr const char* kName = "Controller";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Controller::kIid, &abi::kUnknownIid};
  std::shared_ptr<Page> page;
  // The controller's own reference, taken when NewBrowser made the object and released in the
  // destructor. The web view lives on if the plug-in still holds one from get_CoreWebView2.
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
  // Zeroed first, so a window without a title, or a failed call, gives an empty name. A title
  // longer than 255 characters is cut.
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  return Utf8(title);
}

// Every controller call but Close: the controller must be open.
void EnterOpen(ControllerObject* self, const char* name) {
  EnterCall(name);
  // Fatal does not return, so the calls that start here can rely on an open page and an existing
  // input window.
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
    // SW_SHOWNA shows the window without activating it, so making the page visible does not take
    // the activation from the host's window.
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
    // The relay gets only the size, the input window the position as well: {10, 20, 330, 260}
    // moves the window to 10, 20 and sends 320 by 240. A zero size is allowed, a negative one
    // refused.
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
    // Only the input window changes its parent here; the relay has no window of the host and just
    // learns the new title.
    SetParent(self->state.window, parent);
    Send({"parent", self->state.page->id, WindowTitle(parent)});
    return S_OK;
  }

  static HRESULT __stdcall Close(ControllerObject* self) {
    EnterCall("Controller.Close");
    if (self->state.page->closed) Fatal("the plug-in called Controller.Close twice");
    // From here on, OpenPage drops the relay's lines for this page, and a navigation still in the
    // message queue ends without being sent.
    self->state.page->closed = true;
    DestroyInputWindow(self->state.window);
    // Cleared so that the destructor does not destroy the same handle a second time.
    self->state.window = nullptr;
    Send({"close", self->state.page->id});
    return S_OK;
  }

  static HRESULT __stdcall get_CoreWebView2(ControllerObject* self, void** browser) {
    EnterOpen(self, "Controller.get_CoreWebView2");
    if (!browser) return E_POINTER;
    // The caller receives a reference of its own, as COM requires of an out parameter, and must
    // release it.
    BrowserObject::AddRef(self->state.browser);
    *browser = self->state.browser;
    return S_OK;
  }
};

// Runs only once the relay has agreed to the controller. The object starts with one reference,
// which belongs to the caller.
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

  // Checks the parent at once but makes the controller only when the relay answers. The page
  // exists before that, because its id has to go out with the request.
  static HRESULT __stdcall CreateCoreWebView2Controller(EnvironmentObject*, HWND parent, void* handler) {
    EnterCall("Environment.CreateCoreWebView2Controller");
    if (!handler) return E_POINTER;
    RECT client{};
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height sent
    // below.
    if (!IsWindow(parent) || !GetClientRect(parent, &client)) return E_INVALIDARG;
    auto page = std::make_shared<Page>();
    page->id = "c" + std::to_string(++lastId);
    webview2_double::AddRefOf(handler);
    const std::string id =
        ExpectAnswer("Environment.CreateCoreWebView2Controller", [handler, parent, page, client](bool ok, const std::string&) {
          ControllerObject* controller = nullptr;
          if (ok) {
            controller = NewController(page, parent, client);
            // Registered only on success, and before the handler is called, so lines that arrive
            // while the handler pumps messages already find the page.
            pages[page->id] = page;
          }
          CallSlot<HRESULT>(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke,
                            ok ? S_OK : E_FAIL, static_cast<void*>(controller));
          // The handler has to add its own reference to keep the controller. Without one, this
          // release destroys it.
          if (controller) ControllerObject::Release(controller);
          webview2_double::ReleaseOf(handler);
        });
    Send(
        {"controller", id, page->id, std::to_string(client.right), std::to_string(client.bottom), WindowTitle(parent)});
    return S_OK;
  }

  static HRESULT __stdcall CreateWebResourceResponse(EnvironmentObject*, IStream* content, int status,
                                                     const wchar_t* reason, const wchar_t* headers, void** response) {
    EnterCall("Environment.CreateWebResourceResponse");
    if (!response) return E_POINTER;
    *response = NewWebResourceResponse(content, status, reason ? reason : L"", headers ? headers : L"");
    return S_OK;
  }
};

}  // namespace

std::string ExpectAnswer(const char* call, Answer answer) {
  // The static starts the timer on the first request only. It has no window, so its ticks go to
  // the message queue of the calling thread, which must go on pumping for deadlines to be noticed.
  static const UINT_PTR timer = SetTimer(nullptr, 0, kDeadlineCheckMs, &CheckDeadlines);
  (void)timer;
  const std::string id = std::to_string(++lastId);
  answers[id] = Awaited{call, GetTickCount64(), std::move(answer)};
  return id;
}

struct PageLine {
  const char* verb;
  std::size_t fields;  // at least, the verb included
  void (*deliver)(const Fields&);
};
// Each minimum is one more than the highest field its function cannot do without: `navigating`
// reads field 4 and so needs 5. The text of a `message` is optional and not counted.
constexpr PageLine kPageLines[] = {
    {"message", 4, &DeliverMessage},           {"ended", 3, &DeliverEnd},
    {"navigating", 5, &DeliverNavigation},     {"frame", 3, &DeliverFrame},
    {"requested", 7, &DeliverResourceRequest},
};

// Needs at least one field. A page line with too few fields matches no row and ends the process as
// unknown, like a verb not in the table.
void OnRelayLine(const Fields& fields) {
  for (const PageLine& line : kPageLines) {
    if (fields[0] == line.verb && fields.size() >= line.fields) {
      line.deliver(fields);
      return;
    }
  }
  if (fields[0] != "done" || fields.size() < 3) Fatal("the relay sent an unknown line: " + fields[0]);
  const auto found = answers.find(fields[1]);
  if (found == answers.end()) Fatal("the relay answered request " + fields[1] + ", which was never made");
  // Moved out and erased before the call, because the answer runs plug-in code that may make new
  // requests or pump messages; the request would otherwise still count as unanswered. A second
  // `done` for the same id then ends the process. {"done", "3", "ok", "2"} calls request 3's
  // answer with true and "2".
  const Answer answer = std::move(found->second.answer);
  answers.erase(found);
  answer(fields[2] == "ok", fields.size() > 3 ? fields[3] : "");
}

void* NewEnvironment() {
  // Built once, like the web view's table, because each environment points into it for its whole
  // life.
  static const webview2_double::Vtable slots = [] {
    webview2_double::Vtable made = webview2_double::EnvironmentSlots<EnvironmentCalls>();
    Put(made, abi::ICoreWebView2Environment::CreateWebResourceResponse, &EnvironmentCalls::CreateWebResourceResponse);
    return made;
  }();
  return new EnvironmentObject{slots.data()};
}

}  // namespace relay_client
