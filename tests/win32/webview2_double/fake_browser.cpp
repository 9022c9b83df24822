#include "fake_browser.h"

#include <objbase.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "com_calls.h"
#include "message_queue.h"

namespace webview2_double {
namespace {

namespace Browser = abi::ICoreWebView2_3;  // the one vtable of the browser, ICoreWebView2's slots first
namespace Controller = abi::ICoreWebView2Controller;
namespace Environment = abi::ICoreWebView2Environment;
namespace MessageArgs = abi::ICoreWebView2WebMessageReceivedEventArgs;
namespace FailureArgs = abi::ICoreWebView2ProcessFailedEventArgs;

constexpr int kBrowserProcessExited = 0;
constexpr int kRenderProcessExited = 1;

constexpr std::size_t kMostNavigateToStringBytes = 2 * 1024 * 1024;

// A fake COM object: its vtable first, as the ABI has it, then a count and what it holds.
// `State` names it (kName, logged when it ends) and lists the IIDs it answers (kAnswers).
template <typename State>
struct Fake {
  void* const* vtable;
  ULONG refs = 1;
  State state;

  static HRESULT __stdcall QueryInterface(Fake* self, const GUID* iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (const abi::Iid* answered : State::kAnswers) {
      if (!SameIid(iid, *answered)) continue;
      if (!State::Offers(*answered)) return E_NOINTERFACE;
      AddRef(self);
      *object = self;
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  static ULONG __stdcall AddRef(Fake* self) { return ++self->refs; }
  static ULONG __stdcall Release(Fake* self) {
    const ULONG left = --self->refs;
    if (left == 0) {
      Log(std::string(State::kName) + " destroyed");
      delete self;
    }
    return left;
  }

  // A vtable of `count` slots, IUnknown's filled, the rest unexpected until put.
  static Vtable Slots(int count) {
    Vtable table = UnexpectedSlots(count);
    Put(table, abi::QueryInterface, &QueryInterface);
    Put(table, abi::AddRef, &AddRef);
    Put(table, abi::Release, &Release);
    return table;
  }
};

struct OffersAll {
  static bool Offers(const abi::Iid&) { return true; }
};

std::string Utf8(const std::wstring& text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), bytes, nullptr, nullptr);
  return out;
}

bool IsAbsolute(const std::wstring& path) {
  return (path.size() >= 3 && std::iswalpha(path[0]) && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
         path.rfind(L"\\\\", 0) == 0;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// --- Page messages -----------------------------------------------------------------------------

struct MessageState : OffersAll {
  static constexpr const char* kName = "WebMessageEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&MessageArgs::kIid, &abi::kUnknownIid};
  std::wstring text;
};
using FakeMessageArgs = Fake<MessageState>;

HRESULT __stdcall TryGetWebMessageAsString(FakeMessageArgs* self, wchar_t** message) {
  if (self->state.text == kNotAString) {
    *message = nullptr;
    return E_INVALIDARG;  // as for a message posted as JSON
  }
  *message = TaskMemoryCopy(self->state.text.c_str());
  return S_OK;
}

FakeMessageArgs* NewMessageArgs(const std::wstring& text) {
  static const Vtable slots = [] {
    Vtable made = FakeMessageArgs::Slots(MessageArgs::kSlotCount);
    Put(made, MessageArgs::TryGetWebMessageAsString, &TryGetWebMessageAsString);
    return made;
  }();
  auto* args = new FakeMessageArgs{slots.data()};
  args->state.text = text;
  return args;
}

// --- Process failures --------------------------------------------------------------------------

struct FailureState : OffersAll {
  static constexpr const char* kName = "ProcessFailedEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&FailureArgs::kIid, &abi::kUnknownIid};
  int kind = 0;
};
using FakeFailureArgs = Fake<FailureState>;

HRESULT __stdcall GetProcessFailedKind(FakeFailureArgs* self, std::int32_t* kind) {
  *kind = self->state.kind;
  return S_OK;
}

FakeFailureArgs* NewFailureArgs(int kind) {
  static const Vtable slots = [] {
    Vtable made = FakeFailureArgs::Slots(FailureArgs::kSlotCount);
    Put(made, FailureArgs::get_ProcessFailedKind, &GetProcessFailedKind);
    return made;
  }();
  auto* args = new FakeFailureArgs{slots.data()};
  args->state.kind = kind;
  return args;
}

// Counts the exits of the browser process; an environment belongs to the one it was made in.
int& BrowserProcessExits() {
  static int exits = 0;
  return exits;
}

// --- The browser -------------------------------------------------------------------------------

struct BrowserState {
  static constexpr const char* kName = "WebView";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2::kIid, &abi::ICoreWebView2_2::kIid,
                                                 &Browser::kIid, &abi::kUnknownIid};
  // Without the mapping interface the browser is a first-revision one.
  static bool Offers(const abi::Iid& iid) {
    if (&iid != &Browser::kIid && &iid != &abi::ICoreWebView2_2::kIid) return true;
    const bool offered = !Fails("mapping");
    Log(std::string("WebView.QueryInterface ICoreWebView2_") + (&iid == &Browser::kIid ? "3" : "2") +
        (offered ? "" : " refused"));
    return offered;
  }
  std::vector<void*> messageHandlers;
  std::vector<void*> failureHandlers;
  std::map<std::wstring, std::wstring> folders;  // lowercase host -> folder ending in a backslash
  ~BrowserState();
};
using FakeBrowser = Fake<BrowserState>;

std::vector<FakeBrowser*>& LiveBrowsers() {
  static std::vector<FakeBrowser*> browsers;
  return browsers;
}

BrowserState::~BrowserState() {
  for (void* handler : messageHandlers) ReleaseOf(handler);
  for (void* handler : failureHandlers) ReleaseOf(handler);
  std::vector<FakeBrowser*>& live = LiveBrowsers();
  live.erase(std::remove_if(live.begin(), live.end(), [this](FakeBrowser* each) { return &each->state == this; }),
             live.end());
}

void PostProcessFailed(FakeBrowser* browser, int kind) {
  FakeBrowser::AddRef(browser);
  Post([browser, kind] {
    for (void* handler : browser->state.failureHandlers) {
      FakeFailureArgs* args = NewFailureArgs(kind);
      const HRESULT result =
          CallSlot<HRESULT>(handler, abi::ICoreWebView2ProcessFailedEventHandler::Invoke, browser, args);
      Log("deliver process failed kind=" + std::to_string(kind) + " returned=" + HresultName(result));
      FakeFailureArgs::Release(args);
    }
    FakeBrowser::Release(browser);
  });
}

// Raises the failure the test asked for at the first script it names; true when the page is gone.
bool FailProcessAtScript(FakeBrowser* browser, const wchar_t* script) {
  static bool raised = false;
  const int kind = ProcessFailedKind();
  const std::wstring named = ProcessFailedScript();
  if (raised || kind < 0 || !script || std::wcsncmp(script, named.c_str(), named.size()) != 0) return false;
  raised = true;
  Log("process failure kind=" + std::to_string(kind));
  if (kind == kBrowserProcessExited) {
    ++BrowserProcessExits();
    for (FakeBrowser* each : LiveBrowsers()) PostProcessFailed(each, kind);
  } else {
    PostProcessFailed(browser, kind);
  }
  return kind == kBrowserProcessExited || kind == kRenderProcessExited;
}

void PostPageMessages(FakeBrowser* browser, const std::vector<std::wstring>& messages = PageMessages()) {
  for (const std::wstring& text : messages) {
    FakeBrowser::AddRef(browser);
    Post([browser, text] {
      for (void* handler : browser->state.messageHandlers) {
        FakeMessageArgs* args = NewMessageArgs(text);
        const HRESULT result =
            CallSlot<HRESULT>(handler, abi::ICoreWebView2WebMessageReceivedEventHandler::Invoke, browser, args);
        Log("deliver message " + Quoted(text.c_str()) + " returned=" + HresultName(result));
        FakeMessageArgs::Release(args);
      }
      FakeBrowser::Release(browser);
    });
  }
}

// The file a URL of a mapped host names, or empty when its host is not mapped.
std::wstring MappedFile(const FakeBrowser* browser, const std::wstring& url) {
  constexpr wchar_t kScheme[] = L"https://";
  if (Lower(url.substr(0, 8)) != kScheme) return L"";
  const std::size_t pathStart = url.find(L'/', 8);
  const std::wstring host = Lower(url.substr(8, pathStart == std::wstring::npos ? std::wstring::npos : pathStart - 8));
  const auto mapping = browser->state.folders.find(host);
  if (mapping == browser->state.folders.end()) return L"";
  std::wstring path = pathStart == std::wstring::npos ? L"" : url.substr(pathStart + 1);
  path = path.substr(0, path.find_first_of(L"?#"));
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return mapping->second + path;
}

HRESULT __stdcall Navigate(FakeBrowser* self, const wchar_t* uri) {
  Log("WebView.Navigate " + Quoted(uri));
  const std::wstring file = MappedFile(self, uri ? uri : L"");
  if (file.empty()) {
    Log("WebView shows nothing: no folder is mapped for that host");
    return S_OK;
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    Log("WebView shows nothing: not found " + Quoted(file.c_str()));
    return S_OK;
  }
  Log("WebView shows " + Quoted(file.c_str()) + " bytes=" + std::to_string(data.nFileSizeLow));
  PostPageMessages(self);
  return S_OK;
}

HRESULT __stdcall NavigateToString(FakeBrowser* self, const wchar_t* html) {
  const std::wstring text = html ? html : L"";
  const std::size_t bytes = Utf8(text).size();
  if (bytes > kMostNavigateToStringBytes) {
    Log("WebView.NavigateToString length=" + std::to_string(text.size()) + " refused: " + std::to_string(bytes) +
        " bytes");
    return E_INVALIDARG;
  }
  Log("WebView.NavigateToString length=" + std::to_string(text.size()));
  PostPageMessages(self);
  return S_OK;
}

// The page's function that starts a page made ahead of its scene as that scene posts "ready".
constexpr wchar_t kStartTakenScene[] = L"startTakenScene()";

HRESULT __stdcall ExecuteScript(FakeBrowser* self, const wchar_t* script, void* handler) {
  Log("WebView.ExecuteScript " + Quoted(script) + (handler ? "" : " without handler"));
  if (FailProcessAtScript(self, script)) {
    Log("script left unanswered: the page is gone");
    return S_OK;
  }
  // A browser that has gone away refuses the call itself; the handler is never invoked.
  if (Fails("script-call")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
  if (script && std::wcscmp(script, kStartTakenScene) == 0 && !Fails("script")) PostPageMessages(self, {L"ready"});
  if (!handler) return S_OK;
  CheckHandler(handler, abi::ICoreWebView2ExecuteScriptCompletedHandler::kIid, "script");
  AddRefOf(handler);
  FakeBrowser::AddRef(self);
  Post([self, handler] {
    const bool fail = Fails("script");
    const std::wstring json = ScriptResult();
    const HRESULT result = CallSlot<HRESULT>(handler, abi::ICoreWebView2ExecuteScriptCompletedHandler::Invoke,
                                             fail ? E_FAIL : S_OK, fail ? nullptr : json.c_str());
    const ULONG left = ReleaseOf(handler);
    Log("deliver script " + (fail ? std::string("failure") : "result " + Quoted(json.c_str())) +
        " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
    FakeBrowser::Release(self);
  });
  return S_OK;
}

HRESULT __stdcall AddWebMessageReceived(FakeBrowser* self, void* handler, std::int64_t* token) {
  CheckHandler(handler, abi::ICoreWebView2WebMessageReceivedEventHandler::kIid, "web message");
  AddRefOf(handler);
  self->state.messageHandlers.push_back(handler);
  *token = static_cast<std::int64_t>(self->state.messageHandlers.size());
  Log("WebView.add_WebMessageReceived token=" + std::to_string(*token));
  return S_OK;
}

HRESULT __stdcall AddProcessFailed(FakeBrowser* self, void* handler, std::int64_t* token) {
  CheckHandler(handler, abi::ICoreWebView2ProcessFailedEventHandler::kIid, "process failed");
  AddRefOf(handler);
  self->state.failureHandlers.push_back(handler);
  *token = static_cast<std::int64_t>(self->state.failureHandlers.size());
  Log("WebView.add_ProcessFailed token=" + std::to_string(*token));
  return S_OK;
}

HRESULT __stdcall SetVirtualHostNameToFolderMapping(FakeBrowser* self, const wchar_t* host, const wchar_t* folder,
                                                    std::int32_t access) {
  std::string line = "WebView3.SetVirtualHostNameToFolderMapping host=" + Quoted(host) + " folder=" + Quoted(folder) +
                     " access=" + std::to_string(access);
  std::wstring resolved = folder ? folder : L"";
  if (!IsAbsolute(resolved)) {
    resolved = ProgramFolder() + resolved;
    line += " relative, resolved=" + Quoted(resolved.c_str());
  }
  Log(line);
  if (!resolved.empty() && resolved.back() != L'\\') resolved += L'\\';
  self->state.folders[Lower(host ? host : L"")] = resolved;
  return S_OK;
}

FakeBrowser* NewFakeBrowser() {
  static const Vtable slots = [] {
    Vtable made = FakeBrowser::Slots(Browser::kSlotCount);
    Put(made, abi::ICoreWebView2::Navigate, &Navigate);
    Put(made, abi::ICoreWebView2::NavigateToString, &NavigateToString);
    Put(made, abi::ICoreWebView2::ExecuteScript, &ExecuteScript);
    Put(made, abi::ICoreWebView2::add_WebMessageReceived, &AddWebMessageReceived);
    Put(made, abi::ICoreWebView2::add_ProcessFailed, &AddProcessFailed);
    Put(made, Browser::SetVirtualHostNameToFolderMapping, &SetVirtualHostNameToFolderMapping);
    return made;
  }();
  auto* browser = new FakeBrowser{slots.data()};
  LiveBrowsers().push_back(browser);
  return browser;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState : OffersAll {
  static constexpr const char* kName = "Controller";
  static constexpr const abi::Iid* kAnswers[] = {&Controller::kIid, &abi::kUnknownIid};
  FakeBrowser* browser = NewFakeBrowser();
  BOOL visible = FALSE;
  RECT bounds{};
  HWND parent = nullptr;
  ~ControllerState() { FakeBrowser::Release(browser); }
};
using FakeController = Fake<ControllerState>;

HRESULT __stdcall GetIsVisible(FakeController* self, BOOL* visible) {
  *visible = self->state.visible;
  return S_OK;
}

HRESULT __stdcall PutIsVisible(FakeController* self, BOOL visible) {
  Log("Controller.put_IsVisible " + std::to_string(visible));
  self->state.visible = visible;
  return S_OK;
}

HRESULT __stdcall GetBounds(FakeController* self, RECT* bounds) {
  *bounds = self->state.bounds;
  return S_OK;
}

HRESULT __stdcall PutBounds(FakeController* self, RECT bounds) {
  Log("Controller.put_Bounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) + "," +
      std::to_string(bounds.right) + "," + std::to_string(bounds.bottom));
  self->state.bounds = bounds;
  return S_OK;
}

HRESULT __stdcall PutParentWindow(FakeController* self, HWND parent) {
  Log(std::string("Controller.put_ParentWindow ") + (IsWindow(parent) ? "window" : "not-a-window"));
  self->state.parent = parent;
  return S_OK;
}

HRESULT __stdcall CloseController(FakeController*) {
  Log("Controller.Close");
  return S_OK;
}

HRESULT __stdcall GetCoreWebView2(FakeController* self, void** browser) {
  Log("Controller.get_CoreWebView2");
  FakeBrowser::AddRef(self->state.browser);
  *browser = self->state.browser;
  return S_OK;
}

FakeController* NewFakeController() {
  static const Vtable slots = [] {
    Vtable made = FakeController::Slots(Controller::kSlotCount);
    Put(made, Controller::get_IsVisible, &GetIsVisible);
    Put(made, Controller::put_IsVisible, &PutIsVisible);
    Put(made, Controller::get_Bounds, &GetBounds);
    Put(made, Controller::put_Bounds, &PutBounds);
    Put(made, Controller::put_ParentWindow, &PutParentWindow);
    Put(made, Controller::Close, &CloseController);
    Put(made, Controller::get_CoreWebView2, &GetCoreWebView2);
    return made;
  }();
  return new FakeController{slots.data()};
}

// --- Environment -------------------------------------------------------------------------------

struct EnvironmentState : OffersAll {
  static constexpr const char* kName = "Environment";
  static constexpr const abi::Iid* kAnswers[] = {&Environment::kIid, &abi::kUnknownIid};
  int browserProcess = BrowserProcessExits();
};
using FakeEnvironment = Fake<EnvironmentState>;

HRESULT __stdcall CreateCoreWebView2Controller(FakeEnvironment* self, HWND parent, void* handler) {
  Log(std::string("Environment.CreateCoreWebView2Controller parent=") + (IsWindow(parent) ? "window" : "not-a-window"));
  CheckHandler(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::kIid, "controller");
  if (Fails("controller-refused")) {
    Log("controller request refused: E_FAIL");
    return E_FAIL;
  }
  const bool browserGone = self->state.browserProcess != BrowserProcessExits();
  if (browserGone) Log("Environment's browser process has exited");
  AddRefOf(handler);
  Post([handler, browserGone] {
    FakeController* controller = Fails("controller") || browserGone ? nullptr : NewFakeController();
    const HRESULT result =
        CallSlot<HRESULT>(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke,
                          controller ? S_OK : E_FAIL, static_cast<void*>(controller));
    if (controller) FakeController::Release(controller);
    const ULONG left = ReleaseOf(handler);
    Log(std::string("deliver controller ") + (controller ? "created" : "failure") + " returned=" + HresultName(result) +
        " handler-left=" + std::to_string(left));
  });
  return S_OK;
}

}  // namespace

wchar_t* TaskMemoryCopy(const wchar_t* text) {
  const std::wstring copy(text);
  auto* out = static_cast<wchar_t*>(CoTaskMemAlloc((copy.size() + 1) * sizeof(wchar_t)));
  if (out) std::char_traits<wchar_t>::copy(out, copy.c_str(), copy.size() + 1);
  return out;
}

std::wstring ProgramFolder() {
  wchar_t path[32768];
  const DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
  const std::wstring file(path, length);
  return file.substr(0, file.find_last_of(L'\\') + 1);
}

void* NewFakeEnvironment() {
  static const Vtable slots = [] {
    Vtable made = FakeEnvironment::Slots(Environment::kSlotCount);
    Put(made, Environment::CreateCoreWebView2Controller, &CreateCoreWebView2Controller);
    return made;
  }();
  return new FakeEnvironment{slots.data()};
}

}  // namespace webview2_double
