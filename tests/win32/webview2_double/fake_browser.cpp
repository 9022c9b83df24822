#include "fake_browser.h"

#include <objbase.h>
#include <windows.h>

#include <string>
#include <vector>

#include "double_log.h"
#include "handler_check.h"
#include "message_queue.h"

namespace webview2_double {
namespace {

using namespace webview2;

void VEYRA_STDCALL UnexpectedSlot() {
  Log("error: a slot outside the declared ones was called");
  ExitProcess(3);
}

template <std::size_t count>
void FillUnexpected(Placeholder (&slots)[count]) {
  for (Placeholder& slot : slots) slot = &UnexpectedSlot;
}

// A single-interface fake whose end is logged, so that the test sees every reference returned.
template <typename Interface, typename State>
struct Fake : Interface {
  RefCount refs = 1;
  State state;

  static Fake* Of(Interface* self) { return static_cast<Fake*>(self); }
  static Hresult VEYRA_STDCALL QueryInterface(Interface* self, const Guid& iid, void** object) {
    if (iid != Interface::kIid && iid != kUnknownIid) {
      *object = nullptr;
      return kNoInterface;
    }
    AddRef(self);
    *object = self;
    return kOk;
  }
  static RefCount VEYRA_STDCALL AddRef(Interface* self) { return ++Of(self)->refs; }
  static RefCount VEYRA_STDCALL Release(Interface* self) {
    const RefCount left = --Of(self)->refs;
    if (left == 0) {
      Log(std::string(State::kName) + " destroyed");
      delete Of(self);
    }
    return left;
  }
  static constexpr UnknownSlots<Interface> kUnknownSlots{&QueryInterface, &AddRef, &Release};
};

// --- Page messages -----------------------------------------------------------------------------

struct MessageState {
  static constexpr const char* kName = "WebMessageEventArgs";
  std::u16string text;
};
using FakeMessageArgs = Fake<WebMessageEventArgs, MessageState>;

Hresult VEYRA_STDCALL TryGetWebMessageAsString(WebMessageEventArgs* self, OutText message) {
  const std::u16string& text = FakeMessageArgs::Of(self)->state.text;
  if (text == kNotAString) {
    *message = nullptr;
    return static_cast<Hresult>(0x80070057);  // E_INVALIDARG, as for a JSON message
  }
  *message = TaskMemoryCopy(text.c_str());
  return kOk;
}

const WebMessageEventArgsSlots* MessageArgsSlots() {
  static WebMessageEventArgsSlots slots = [] {
    WebMessageEventArgsSlots made{};
    made.unknown = FakeMessageArgs::kUnknownSlots;
    FillUnexpected(made.sourceAndJsonSlots);
    made.TryGetWebMessageAsString = &TryGetWebMessageAsString;
    return made;
  }();
  return &slots;
}

// --- The browser: one object with two interfaces ------------------------------------------------

struct FakeWebView;
struct WebViewFace : WebView {
  FakeWebView* owner;
};
struct WebView3Face : WebView3 {
  FakeWebView* owner;
};

struct FakeWebView {
  WebViewFace webView;
  WebView3Face webView3;
  RefCount refs = 1;
  std::vector<WebMessageHandler*> messageHandlers;
};

FakeWebView* Of(WebView* self) { return static_cast<WebViewFace*>(self)->owner; }
FakeWebView* Of(WebView3* self) { return static_cast<WebView3Face*>(self)->owner; }

RefCount AddRefWebView(FakeWebView* fake) { return ++fake->refs; }
RefCount ReleaseWebView(FakeWebView* fake) {
  const RefCount left = --fake->refs;
  if (left == 0) {
    for (WebMessageHandler* handler : fake->messageHandlers) ReleaseOf(handler);
    Log("WebView destroyed");
    delete fake;
  }
  return left;
}

Hresult QueryWebView(FakeWebView* fake, const Guid& iid, void** object) {
  if (iid == WebView::kIid || iid == kUnknownIid) {
    *object = &fake->webView;
  } else if (iid == WebView3::kIid) {
    if (Fails("mapping")) {
      Log("WebView.QueryInterface ICoreWebView2_3 refused");
      *object = nullptr;
      return kNoInterface;
    }
    Log("WebView.QueryInterface ICoreWebView2_3");
    *object = &fake->webView3;
  } else {
    *object = nullptr;
    return kNoInterface;
  }
  AddRefWebView(fake);
  return kOk;
}

Hresult VEYRA_STDCALL WebViewQuery(WebView* self, const Guid& iid, void** object) { return QueryWebView(Of(self), iid, object); }
RefCount VEYRA_STDCALL WebViewAddRef(WebView* self) { return AddRefWebView(Of(self)); }
RefCount VEYRA_STDCALL WebViewRelease(WebView* self) { return ReleaseWebView(Of(self)); }
Hresult VEYRA_STDCALL WebView3Query(WebView3* self, const Guid& iid, void** object) { return QueryWebView(Of(self), iid, object); }
RefCount VEYRA_STDCALL WebView3AddRef(WebView3* self) { return AddRefWebView(Of(self)); }
RefCount VEYRA_STDCALL WebView3Release(WebView3* self) { return ReleaseWebView(Of(self)); }

void PostPageMessages(FakeWebView* fake) {
  for (const std::u16string& text : PageMessages()) {
    AddRefWebView(fake);
    Post([fake, text] {
      for (WebMessageHandler* handler : fake->messageHandlers) {
        auto* args = new FakeMessageArgs{};
        args->slots = MessageArgsSlots();
        args->state.text = text;
        const Hresult result = handler->slots->Invoke(handler, &fake->webView, args);
        Log("deliver message " + Quoted(text.c_str()) + " returned=" + HresultName(result));
        ReleaseOf(static_cast<WebMessageEventArgs*>(args));
      }
      ReleaseWebView(fake);
    });
  }
}

Hresult VEYRA_STDCALL Navigate(WebView* self, InText uri) {
  Log("WebView.Navigate " + Quoted(uri));
  PostPageMessages(Of(self));
  return kOk;
}

Hresult VEYRA_STDCALL NavigateToString(WebView* self, InText html) {
  Log("WebView.NavigateToString length=" + std::to_string(html ? std::u16string(html).size() : 0));
  PostPageMessages(Of(self));
  return kOk;
}

Hresult VEYRA_STDCALL ExecuteScript(WebView* self, InText script, ScriptCompletedHandler* handler) {
  Log("WebView.ExecuteScript " + Quoted(script) + (handler ? "" : " without handler"));
  if (!handler) return kOk;
  CheckHandler(handler, "script");
  AddRefOf(handler);
  FakeWebView* fake = Of(self);
  AddRefWebView(fake);
  Post([fake, handler] {
    const bool fail = Fails("script");
    const std::u16string json = ScriptResult();
    const Hresult result = handler->slots->Invoke(handler, fail ? kFail : kOk, fail ? nullptr : json.c_str());
    const RefCount left = ReleaseOf(handler);
    Log("deliver script " + (fail ? std::string("failure") : "result " + Quoted(json.c_str())) +
        " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
    ReleaseWebView(fake);
  });
  return kOk;
}

Hresult VEYRA_STDCALL AddWebMessageReceived(WebView* self, WebMessageHandler* handler, EventRegistrationToken* token) {
  FakeWebView* fake = Of(self);
  CheckHandler(handler, "web message");
  AddRefOf(handler);
  fake->messageHandlers.push_back(handler);
  token->value = static_cast<std::int64_t>(fake->messageHandlers.size());
  Log("WebView.add_WebMessageReceived token=" + std::to_string(token->value));
  return kOk;
}

Hresult VEYRA_STDCALL SetVirtualHostNameToFolderMapping(WebView3*, InText host, InText folder,
                                                        HostResourceAccessKind access) {
  Log("WebView3.SetVirtualHostNameToFolderMapping host=" + Quoted(host) + " folder=" + Quoted(folder) +
      " access=" + std::to_string(static_cast<int>(access)));
  return kOk;
}

FakeWebView* NewFakeWebView() {
  static WebViewSlots webViewSlots = [] {
    WebViewSlots made{};
    made.unknown = {&WebViewQuery, &WebViewAddRef, &WebViewRelease};
    FillUnexpected(made.settingsAndSourceSlots);
    FillUnexpected(made.navigationEventSlots);
    FillUnexpected(made.previewAndPostSlots);
    made.Navigate = &Navigate;
    made.NavigateToString = &NavigateToString;
    made.ExecuteScript = &ExecuteScript;
    made.add_WebMessageReceived = &AddWebMessageReceived;
    return made;
  }();
  static WebView3Slots webView3Slots = [] {
    WebView3Slots made{};
    made.unknown = {&WebView3Query, &WebView3AddRef, &WebView3Release};
    FillUnexpected(made.earlierRevisionSlots);
    made.SetVirtualHostNameToFolderMapping = &SetVirtualHostNameToFolderMapping;
    return made;
  }();
  auto* fake = new FakeWebView{};
  fake->webView.slots = &webViewSlots;
  fake->webView.owner = fake;
  fake->webView3.slots = &webView3Slots;
  fake->webView3.owner = fake;
  return fake;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState {
  static constexpr const char* kName = "Controller";
  struct WebViewReference {
    FakeWebView* fake = NewFakeWebView();
    ~WebViewReference() { ReleaseWebView(fake); }
  } webView;
  Bool32 visible = 0;
  Rect bounds{};
};
using FakeController = Fake<Controller, ControllerState>;

Hresult VEYRA_STDCALL GetIsVisible(Controller* self, Bool32* visible) {
  *visible = FakeController::Of(self)->state.visible;
  return kOk;
}

Hresult VEYRA_STDCALL PutIsVisible(Controller* self, Bool32 visible) {
  Log("Controller.put_IsVisible " + std::to_string(visible));
  FakeController::Of(self)->state.visible = visible;
  return kOk;
}

Hresult VEYRA_STDCALL GetBounds(Controller* self, Rect* bounds) {
  *bounds = FakeController::Of(self)->state.bounds;
  return kOk;
}

Hresult VEYRA_STDCALL PutBounds(Controller* self, Rect bounds) {
  Log("Controller.put_Bounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) + "," +
      std::to_string(bounds.right) + "," + std::to_string(bounds.bottom));
  FakeController::Of(self)->state.bounds = bounds;
  return kOk;
}

Hresult VEYRA_STDCALL CloseController(Controller*) {
  Log("Controller.Close");
  return kOk;
}

Hresult VEYRA_STDCALL GetCoreWebView2(Controller* self, WebView** webView) {
  Log("Controller.get_CoreWebView2");
  FakeWebView* fake = FakeController::Of(self)->state.webView.fake;
  AddRefWebView(fake);
  *webView = &fake->webView;
  return kOk;
}

Controller* NewFakeController() {
  static ControllerSlots slots = [] {
    ControllerSlots made{};
    made.unknown = FakeController::kUnknownSlots;
    made.get_IsVisible = &GetIsVisible;
    made.put_IsVisible = &PutIsVisible;
    made.get_Bounds = &GetBounds;
    made.put_Bounds = &PutBounds;
    FillUnexpected(made.zoomFocusAndParentSlots);
    made.Close = &CloseController;
    made.get_CoreWebView2 = &GetCoreWebView2;
    return made;
  }();
  auto* fake = new FakeController{};
  fake->slots = &slots;
  return fake;
}

// --- Environment -------------------------------------------------------------------------------

struct EnvironmentState {
  static constexpr const char* kName = "Environment";
};
using FakeEnvironment = Fake<Environment, EnvironmentState>;

Hresult VEYRA_STDCALL CreateCoreWebView2Controller(Environment*, WindowHandle parent, ControllerCompletedHandler* handler) {
  Log(std::string("Environment.CreateCoreWebView2Controller parent=") +
      (IsWindow(static_cast<HWND>(parent)) ? "window" : "not-a-window"));
  CheckHandler(handler, "controller");
  AddRefOf(handler);
  Post([handler] {
    Controller* controller = Fails("controller") ? nullptr : NewFakeController();
    const Hresult result = handler->slots->Invoke(handler, controller ? kOk : kFail, controller);
    ReleaseOf(controller);
    const RefCount left = ReleaseOf(handler);
    Log(std::string("deliver controller ") + (controller ? "created" : "failure") +
        " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
  });
  return kOk;
}

}  // namespace

char16_t* TaskMemoryCopy(const char16_t* text) {
  const std::u16string copy(text);
  auto* out = static_cast<char16_t*>(CoTaskMemAlloc((copy.size() + 1) * sizeof(char16_t)));
  if (out) std::char_traits<char16_t>::copy(out, copy.c_str(), copy.size() + 1);
  return out;
}

Environment* NewFakeEnvironment() {
  static constexpr EnvironmentSlots slots{FakeEnvironment::kUnknownSlots, &CreateCoreWebView2Controller};
  auto* fake = new FakeEnvironment{};
  fake->slots = &slots;
  return fake;
}

}  // namespace webview2_double
