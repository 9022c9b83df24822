#include "relay_objects.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "com_calls.h"
#include "wide_text.h"

namespace relay_client {
namespace {

using webview2_double::CallSlot;
using webview2_double::Put;
using webview2_double::Vtable;

namespace Browser = abi::ICoreWebView2_3;  // ICoreWebView2's slots first
namespace Controller = abi::ICoreWebView2Controller;
namespace Environment = abi::ICoreWebView2Environment;
namespace MessageArgs = abi::ICoreWebView2WebMessageReceivedEventArgs;
namespace FailureArgs = abi::ICoreWebView2ProcessFailedEventArgs;

constexpr std::size_t kMostNavigateToStringBytes = 2 * 1024 * 1024;
constexpr HRESULT kInvalidState = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);

constexpr ULONGLONG kAnswerDeadlineMs = 90000;
constexpr UINT kDeadlineCheckMs = 5000;

struct Awaited {
  const char* call;
  ULONGLONG asked;
  Answer answer;
};
const char* currentCall = "none yet";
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

// A COM object: its vtable first, then a count and its state. `State` lists the IIDs it
// answers (kAnswers) and may refuse one (Offers).
template <typename State>
struct Object {
  void* const* vtable;
  ULONG refs = 1;
  State state;

  static HRESULT __stdcall QueryInterface(Object* self, const GUID* iid, void** found) {
    if (!found) return E_POINTER;
    *found = nullptr;
    for (const abi::Iid* answered : State::kAnswers) {
      if (!webview2_double::SameIid(iid, *answered)) continue;
      ++self->refs;
      *found = self;
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  static ULONG __stdcall AddRef(Object* self) { return ++self->refs; }
  static ULONG __stdcall Release(Object* self) {
    const ULONG left = --self->refs;
    if (left == 0) delete self;
    return left;
  }
  static Vtable Slots(int count) {
    Vtable table = webview2_double::UnexpectedSlots(count);
    Put(table, abi::QueryInterface, &QueryInterface);
    Put(table, abi::AddRef, &AddRef);
    Put(table, abi::Release, &Release);
    return table;
  }
};

// One browser of the relay, shared by its controller and its web view.
struct Page {
  std::string id;
  bool closed = false;
  void* webView = nullptr;  // not counted: the web view outlives its page's messages
  std::vector<void*> messageHandlers;
  std::vector<void*> failureHandlers;
  ~Page() {
    for (void* handler : messageHandlers) webview2_double::ReleaseOf(handler);
    for (void* handler : failureHandlers) webview2_double::ReleaseOf(handler);
  }
};
std::map<std::string, std::weak_ptr<Page>> pages;

// --- Page messages -----------------------------------------------------------------------------

struct MessageState {
  static constexpr const abi::Iid* kAnswers[] = {&MessageArgs::kIid, &abi::kUnknownIid};
  bool isString = false;
  std::wstring text;
};
using MessageObject = Object<MessageState>;

HRESULT __stdcall TryGetWebMessageAsString(MessageObject* self, wchar_t** message) {
  EnterCall("WebMessageReceivedEventArgs.TryGetWebMessageAsString");
  *message = nullptr;
  if (!self->state.isString) return E_INVALIDARG;  // as for a message posted as JSON
  *message = static_cast<wchar_t*>(CoTaskMemAlloc((self->state.text.size() + 1) * sizeof(wchar_t)));
  if (!*message) return E_OUTOFMEMORY;
  std::char_traits<wchar_t>::copy(*message, self->state.text.c_str(), self->state.text.size() + 1);
  return S_OK;
}

MessageObject* NewMessage(bool isString, const std::string& text) {
  static const Vtable slots = [] {
    Vtable made = MessageObject::Slots(MessageArgs::kSlotCount);
    Put(made, MessageArgs::TryGetWebMessageAsString, &TryGetWebMessageAsString);
    return made;
  }();
  auto* message = new MessageObject{slots.data()};
  message->state.isString = isString;
  message->state.text = Wide(text);
  return message;
}

void DeliverMessage(const Fields& fields) {  // message CID string TEXT | message CID other
  const auto found = pages.find(fields.at(1));
  const std::shared_ptr<Page> page = found == pages.end() ? nullptr : found->second.lock();
  if (!page || page->closed) return;
  const bool isString = fields.size() > 3 && fields[2] == "string";
  for (void* handler : std::vector<void*>(page->messageHandlers)) {
    MessageObject* args = NewMessage(isString, isString ? fields[3] : "");
    CallSlot<HRESULT>(handler, abi::ICoreWebView2WebMessageReceivedEventHandler::Invoke, page->webView, args);
    MessageObject::Release(args);
  }
}

// --- Process failures --------------------------------------------------------------------------

struct FailureState {
  static constexpr const abi::Iid* kAnswers[] = {&FailureArgs::kIid, &abi::kUnknownIid};
  std::int32_t kind = 0;
};
using FailureObject = Object<FailureState>;

HRESULT __stdcall GetProcessFailedKind(FailureObject* self, std::int32_t* kind) {
  EnterCall("ProcessFailedEventArgs.get_ProcessFailedKind");
  if (!kind) return E_POINTER;
  *kind = self->state.kind;
  return S_OK;
}

// The page's end as the runtime reports it: BROWSER_PROCESS_EXITED 0, RENDER_PROCESS_EXITED 1.
void DeliverEnd(const Fields& fields) {  // ended CID renderer|browser
  static const Vtable slots = [] {
    Vtable made = FailureObject::Slots(FailureArgs::kSlotCount);
    Put(made, FailureArgs::get_ProcessFailedKind, &GetProcessFailedKind);
    return made;
  }();
  const auto found = pages.find(fields.at(1));
  const std::shared_ptr<Page> page = found == pages.end() ? nullptr : found->second.lock();
  if (!page || page->closed) return;
  for (void* handler : std::vector<void*>(page->failureHandlers)) {
    auto* args = new FailureObject{slots.data()};
    args->state.kind = fields.at(2) == "browser" ? 0 : 1;
    CallSlot<HRESULT>(handler, abi::ICoreWebView2ProcessFailedEventHandler::Invoke, page->webView, args);
    FailureObject::Release(args);
  }
}

// --- The browser -------------------------------------------------------------------------------

struct BrowserState {
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2::kIid, &abi::ICoreWebView2_2::kIid, &Browser::kIid,
                                                 &abi::kUnknownIid};
  std::shared_ptr<Page> page;
};
using BrowserObject = Object<BrowserState>;

HRESULT __stdcall Navigate(BrowserObject* self, const wchar_t* uri) {
  EnterCall("WebView.Navigate");
  if (!uri) return E_INVALIDARG;
  if (self->state.page->closed) return kInvalidState;
  Send({"navigate", self->state.page->id, Utf8(uri)});
  return S_OK;
}

HRESULT __stdcall NavigateToString(BrowserObject* self, const wchar_t* html) {
  EnterCall("WebView.NavigateToString");
  if (!html) return E_INVALIDARG;
  if (self->state.page->closed) return kInvalidState;
  const std::string text = Utf8(html);
  if (text.size() > kMostNavigateToStringBytes) return E_INVALIDARG;
  Send({"html", self->state.page->id, text});
  return S_OK;
}

HRESULT __stdcall ExecuteScript(BrowserObject* self, const wchar_t* script, void* handler) {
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

HRESULT __stdcall AddWebMessageReceived(BrowserObject* self, void* handler, std::int64_t* token) {
  EnterCall("WebView.add_WebMessageReceived");
  if (!handler || !token) return E_INVALIDARG;
  webview2_double::AddRefOf(handler);
  self->state.page->messageHandlers.push_back(handler);
  *token = static_cast<std::int64_t>(self->state.page->messageHandlers.size());
  return S_OK;
}

HRESULT __stdcall AddProcessFailed(BrowserObject* self, void* handler, std::int64_t* token) {
  EnterCall("WebView.add_ProcessFailed");
  if (!handler || !token) return E_INVALIDARG;
  webview2_double::AddRefOf(handler);
  self->state.page->failureHandlers.push_back(handler);
  *token = static_cast<std::int64_t>(self->state.page->failureHandlers.size());
  return S_OK;
}

// A relative folder is the program's folder's, as the runtime resolves it.
std::wstring AbsoluteFolder(const std::wstring& folder) {
  const bool absolute = (folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
                        folder.rfind(L"\\\\", 0) == 0;
  if (absolute) return folder;
  wchar_t program[MAX_PATH];
  const std::wstring file(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  return file.substr(0, file.find_last_of(L'\\') + 1) + folder;
}

HRESULT __stdcall SetVirtualHostNameToFolderMapping(BrowserObject* self, const wchar_t* host, const wchar_t* folder,
                                                    std::int32_t) {
  EnterCall("WebView3.SetVirtualHostNameToFolderMapping");
  if (!host || !folder) return E_INVALIDARG;
  if (self->state.page->closed) return kInvalidState;
  std::string unixFolder = UnixPath(AbsoluteFolder(folder));
  if (unixFolder.empty()) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  if (unixFolder.back() != '/') unixFolder += '/';
  Send({"map", self->state.page->id, Utf8(host), unixFolder});
  return S_OK;
}

BrowserObject* NewBrowser(const std::shared_ptr<Page>& page) {
  static const Vtable slots = [] {
    Vtable made = BrowserObject::Slots(Browser::kSlotCount);
    Put(made, abi::ICoreWebView2::Navigate, &Navigate);
    Put(made, abi::ICoreWebView2::NavigateToString, &NavigateToString);
    Put(made, abi::ICoreWebView2::ExecuteScript, &ExecuteScript);
    Put(made, abi::ICoreWebView2::add_WebMessageReceived, &AddWebMessageReceived);
    Put(made, abi::ICoreWebView2::add_ProcessFailed, &AddProcessFailed);
    Put(made, Browser::SetVirtualHostNameToFolderMapping, &SetVirtualHostNameToFolderMapping);
    return made;
  }();
  auto* browser = new BrowserObject{slots.data()};
  browser->state.page = page;
  page->webView = browser;
  return browser;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState {
  static constexpr const abi::Iid* kAnswers[] = {&Controller::kIid, &abi::kUnknownIid};
  std::shared_ptr<Page> page;
  BrowserObject* browser = nullptr;
  BOOL visible = TRUE;
  RECT bounds{};
  ~ControllerState() {
    if (browser) BrowserObject::Release(browser);
  }
};
using ControllerObject = Object<ControllerState>;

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

HRESULT __stdcall GetIsVisible(ControllerObject* self, BOOL* visible) {
  EnterOpen(self, "Controller.get_IsVisible");
  if (!visible) return E_POINTER;
  *visible = self->state.visible;
  return S_OK;
}

HRESULT __stdcall PutIsVisible(ControllerObject* self, BOOL visible) {
  EnterOpen(self, "Controller.put_IsVisible");
  self->state.visible = visible;
  Send({"visible", self->state.page->id, visible ? "1" : "0"});
  return S_OK;
}

HRESULT __stdcall GetBounds(ControllerObject* self, RECT* bounds) {
  EnterOpen(self, "Controller.get_Bounds");
  if (!bounds) return E_POINTER;
  *bounds = self->state.bounds;
  return S_OK;
}

HRESULT __stdcall PutBounds(ControllerObject* self, RECT bounds) {
  EnterOpen(self, "Controller.put_Bounds");
  self->state.bounds = bounds;
  const long width = bounds.right - bounds.left;
  const long height = bounds.bottom - bounds.top;
  if (width < 0 || height < 0) return E_INVALIDARG;
  Send({"bounds", self->state.page->id, std::to_string(width), std::to_string(height)});
  return S_OK;
}

HRESULT __stdcall PutParentWindow(ControllerObject* self, HWND parent) {
  EnterOpen(self, "Controller.put_ParentWindow");
  if (!IsWindow(parent)) return E_INVALIDARG;
  Send({"parent", self->state.page->id, WindowTitle(parent)});
  return S_OK;
}

HRESULT __stdcall CloseController(ControllerObject* self) {
  EnterCall("Controller.Close");
  if (self->state.page->closed) Fatal("the plug-in called Controller.Close twice");
  self->state.page->closed = true;
  Send({"close", self->state.page->id});
  return S_OK;
}

HRESULT __stdcall GetCoreWebView2(ControllerObject* self, void** browser) {
  EnterOpen(self, "Controller.get_CoreWebView2");
  if (!browser) return E_POINTER;
  BrowserObject::AddRef(self->state.browser);
  *browser = self->state.browser;
  return S_OK;
}

ControllerObject* NewController(const std::shared_ptr<Page>& page, const RECT& bounds) {
  static const Vtable slots = [] {
    Vtable made = ControllerObject::Slots(Controller::kSlotCount);
    Put(made, Controller::get_IsVisible, &GetIsVisible);
    Put(made, Controller::put_IsVisible, &PutIsVisible);
    Put(made, Controller::get_Bounds, &GetBounds);
    Put(made, Controller::put_Bounds, &PutBounds);
    Put(made, Controller::put_ParentWindow, &PutParentWindow);
    Put(made, Controller::Close, &CloseController);
    Put(made, Controller::get_CoreWebView2, &GetCoreWebView2);
    return made;
  }();
  auto* controller = new ControllerObject{slots.data()};
  controller->state.page = page;
  controller->state.browser = NewBrowser(page);
  controller->state.bounds = bounds;
  return controller;
}

// --- Environment -------------------------------------------------------------------------------

struct EnvironmentState {
  static constexpr const abi::Iid* kAnswers[] = {&Environment::kIid, &abi::kUnknownIid};
};
using EnvironmentObject = Object<EnvironmentState>;

HRESULT __stdcall CreateCoreWebView2Controller(EnvironmentObject*, HWND parent, void* handler) {
  EnterCall("Environment.CreateCoreWebView2Controller");
  if (!handler) return E_POINTER;
  RECT client{};
  if (!IsWindow(parent) || !GetClientRect(parent, &client)) return E_INVALIDARG;
  auto page = std::make_shared<Page>();
  page->id = "c" + std::to_string(++lastId);
  webview2_double::AddRefOf(handler);
  const std::string id =
      ExpectAnswer("Environment.CreateCoreWebView2Controller", [handler, page, client](bool ok, const std::string&) {
        ControllerObject* controller = nullptr;
        if (ok) {
          controller = NewController(page, client);
          pages[page->id] = page;
        }
        CallSlot<HRESULT>(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke,
                          ok ? S_OK : E_FAIL, static_cast<void*>(controller));
        if (controller) ControllerObject::Release(controller);
        webview2_double::ReleaseOf(handler);
      });
  Send({"controller", id, page->id, std::to_string(client.right), std::to_string(client.bottom), WindowTitle(parent)});
  return S_OK;
}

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

void* NewEnvironment() {
  static const Vtable slots = [] {
    Vtable made = EnvironmentObject::Slots(Environment::kSlotCount);
    Put(made, Environment::CreateCoreWebView2Controller, &CreateCoreWebView2Controller);
    return made;
  }();
  return new EnvironmentObject{slots.data()};
}

void EnterCall(const char* name) { currentCall = name; }
const char* CurrentCall() { return currentCall; }

}  // namespace relay_client
