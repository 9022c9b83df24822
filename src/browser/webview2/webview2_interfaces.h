// Our declarations of the WebView2 loader exports and COM interfaces, limited to what the
// backend calls or implements. Each slot table holds every slot up to the last one used, in
// order; slots never called are placeholders. Plain structs of function pointers over
// fixed-width types, so the layout is the same on i686 Windows and checkable on any machine.
#pragma once

#include <cstdint>

#include "platform/calling_convention.h"

namespace webview2 {

using Hresult = std::int32_t;
using RefCount = std::uint32_t;  // what AddRef and Release answer
using Bool32 = std::int32_t;     // a Win32 BOOL
using WindowHandle = void*;      // an HWND
using InText = const char16_t*;  // UTF-16, owned by the caller
using OutText = char16_t**;      // UTF-16 handed out, freed by the receiver with CoTaskMemFree

constexpr Hresult kOk = 0;
constexpr Hresult kNotImplemented = static_cast<Hresult>(0x80004001);
constexpr Hresult kNoInterface = static_cast<Hresult>(0x80004002);
constexpr Hresult kNullPointer = static_cast<Hresult>(0x80004003);
constexpr Hresult kFail = static_cast<Hresult>(0x80004005);
constexpr Hresult kOutOfMemory = static_cast<Hresult>(0x8007000E);
constexpr bool Succeeded(Hresult result) { return result >= 0; }

struct Guid {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
};

constexpr bool operator==(const Guid& a, const Guid& b) {
  for (int i = 0; i < 8; ++i) {
    if (a.data4[i] != b.data4[i]) return false;
  }
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3;
}
constexpr bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }

constexpr Guid kUnknownIid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct Rect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

struct EventRegistrationToken {
  std::int64_t value;
};

enum class HostResourceAccessKind : std::int32_t { kDeny = 0, kAllow = 1, kDenyCors = 2 };

// The kind of resource a WebResourceRequested filter takes; kAll takes every kind.
enum class WebResourceContext : std::int32_t { kAll = 0 };

// Which process failed, and how; only the first two end the page. The others (an unresponsive
// renderer, a frame's renderer, helper and GPU processes) leave it running.
enum class ProcessFailedKind : std::int32_t { kBrowserProcessExited = 0, kRenderProcessExited = 1 };

// A slot that the backend never calls. Its real signature is of no concern here.
using Placeholder = void(VEYRA_STDCALL*)();

template <typename Self>
struct UnknownSlots {
  Hresult(VEYRA_STDCALL* QueryInterface)(Self* self, const Guid& iid, void** object);
  RefCount(VEYRA_STDCALL* AddRef)(Self* self);
  RefCount(VEYRA_STDCALL* Release)(Self* self);
};

struct Environment;
struct Controller;
struct WebView;
struct WebView3;
struct WebMessageEventArgs;
struct ProcessFailedEventArgs;
struct NavigationStartingEventArgs;
struct WebView4;
struct FrameCreatedEventArgs;
struct Frame;
struct Frame2;
struct EnvironmentOptions;
struct EnvironmentCompletedHandler;
struct ControllerCompletedHandler;
struct WebMessageHandler;
struct ProcessFailedHandler;
struct NavigationStartingHandler;
struct ScriptCompletedHandler;
struct FrameCreatedHandler;
struct FrameNavigationStartingHandler;
struct WebResourceRequestedEventArgs;
struct WebResourceRequest;
struct HttpRequestHeaders;
struct WebResourceResponse;
struct WebResourceRequestedHandler;
struct Stream;  // the system's IStream, made and released by the system's own functions

// An event handler the backend implements: its one method, Invoke(sender, args).
template <typename Self, typename Sender, typename Args>
struct EventHandlerSlots {
  UnknownSlots<Self> unknown;
  Hresult(VEYRA_STDCALL* Invoke)(Self* self, Sender* sender, Args* args);
};
using WebMessageHandlerSlots = EventHandlerSlots<WebMessageHandler, WebView, WebMessageEventArgs>;
using ProcessFailedHandlerSlots = EventHandlerSlots<ProcessFailedHandler, WebView, ProcessFailedEventArgs>;
using NavigationStartingHandlerSlots =
    EventHandlerSlots<NavigationStartingHandler, WebView, NavigationStartingEventArgs>;
using FrameCreatedHandlerSlots = EventHandlerSlots<FrameCreatedHandler, WebView, FrameCreatedEventArgs>;
using FrameNavigationStartingHandlerSlots =
    EventHandlerSlots<FrameNavigationStartingHandler, Frame, NavigationStartingEventArgs>;
using WebResourceRequestedHandlerSlots =
    EventHandlerSlots<WebResourceRequestedHandler, WebView, WebResourceRequestedEventArgs>;

// --- Interfaces the backend calls ------------------------------------------------------------

struct EnvironmentSlots {
  UnknownSlots<Environment> unknown;
  Hresult(VEYRA_STDCALL* CreateCoreWebView2Controller)(Environment* self, WindowHandle parent,
                                                       ControllerCompletedHandler* handler);
  // `headers`: "Name: value" lines separated by CR LF. The response holds its own reference
  // to `content`, which it reads as the page asks for it.
  Hresult(VEYRA_STDCALL* CreateWebResourceResponse)(Environment* self, Stream* content, std::int32_t statusCode,
                                                    InText reasonPhrase, InText headers,
                                                    WebResourceResponse** response);
};
struct Environment {
  static constexpr Guid kIid{0xb96d755e, 0x0319, 0x4e92, {0xa2, 0x96, 0x23, 0x43, 0x6f, 0x46, 0xa1, 0xfc}};
  const EnvironmentSlots* slots;
};

struct ControllerSlots {
  UnknownSlots<Controller> unknown;
  Hresult(VEYRA_STDCALL* get_IsVisible)(Controller* self, Bool32* visible);
  Hresult(VEYRA_STDCALL* put_IsVisible)(Controller* self, Bool32 visible);
  Hresult(VEYRA_STDCALL* get_Bounds)(Controller* self, Rect* bounds);
  Hresult(VEYRA_STDCALL* put_Bounds)(Controller* self, Rect bounds);
  Placeholder zoomFocusAndParentSlots[15];  // get_ZoomFactor .. get_ParentWindow
  Hresult(VEYRA_STDCALL* put_ParentWindow)(Controller* self, WindowHandle parent);
  Placeholder notifyParentWindowPositionChangedSlot;
  Hresult(VEYRA_STDCALL* Close)(Controller* self);
  Hresult(VEYRA_STDCALL* get_CoreWebView2)(Controller* self, WebView** webView);
};
struct Controller {
  static constexpr Guid kIid{0x4d00c0d1, 0x9434, 0x4eb6, {0x80, 0x78, 0x86, 0x97, 0xa5, 0x60, 0x33, 0x4f}};
  const ControllerSlots* slots;
};

struct WebViewSlots {
  UnknownSlots<WebView> unknown;
  Placeholder settingsAndSourceSlots[2];
  Hresult(VEYRA_STDCALL* Navigate)(WebView* self, InText uri);
  Hresult(VEYRA_STDCALL* NavigateToString)(WebView* self, InText html);
  Hresult(VEYRA_STDCALL* add_NavigationStarting)(WebView* self, NavigationStartingHandler* handler,
                                                 EventRegistrationToken* token);
  Placeholder navigationEventSlots[17];  // remove_NavigationStarting .. remove_PermissionRequested
  Hresult(VEYRA_STDCALL* add_ProcessFailed)(WebView* self, ProcessFailedHandler* handler,
                                            EventRegistrationToken* token);
  Placeholder documentScriptSlots[3];  // remove_ProcessFailed .. RemoveScriptToExecuteOnDocumentCreated
  Hresult(VEYRA_STDCALL* ExecuteScript)(WebView* self, InText script, ScriptCompletedHandler* handler);
  Placeholder previewAndPostSlots[4];  // CapturePreview .. PostWebMessageAsString
  Hresult(VEYRA_STDCALL* add_WebMessageReceived)(WebView* self, WebMessageHandler* handler,
                                                 EventRegistrationToken* token);
  Placeholder messageToFullScreenSlots[20];  // remove_WebMessageReceived .. get_ContainsFullScreenElement
  Hresult(VEYRA_STDCALL* add_WebResourceRequested)(WebView* self, WebResourceRequestedHandler* handler,
                                                   EventRegistrationToken* token);
  Placeholder removeWebResourceRequestedSlot;
  // `uri` may hold "*" wildcards; a request matching any filter raises WebResourceRequested.
  Hresult(VEYRA_STDCALL* AddWebResourceRequestedFilter)(WebView* self, InText uri, WebResourceContext context);
};
struct WebView {
  static constexpr Guid kIid{0x76eceacb, 0x0462, 0x4d94, {0xac, 0x83, 0x42, 0x3a, 0x67, 0x93, 0x77, 0x5e}};
  const WebViewSlots* slots;
};

// The third revision of the browser interface, asked for with QueryInterface on a WebView.
struct WebView3Slots {
  UnknownSlots<WebView3> unknown;
  Placeholder earlierRevisionSlots[68];  // the first and second revisions, then suspend/resume
  Hresult(VEYRA_STDCALL* SetVirtualHostNameToFolderMapping)(WebView3* self, InText host, InText folder,
                                                            HostResourceAccessKind access);
};
struct WebView3 {
  static constexpr Guid kIid{0xa0d6df20, 0x3b92, 0x416d, {0xaa, 0x0c, 0x43, 0x7a, 0x9c, 0x72, 0x78, 0x57}};
  const WebView3Slots* slots;
};

// The fourth revision, asked for with QueryInterface on a WebView: the main frame's iframes.
struct WebView4Slots {
  UnknownSlots<WebView4> unknown;
  Placeholder earlierRevisionSlots[70];  // the first three revisions
  Hresult(VEYRA_STDCALL* add_FrameCreated)(WebView4* self, FrameCreatedHandler* handler, EventRegistrationToken* token);
};
struct WebView4 {
  static constexpr Guid kIid{0x20d02d59, 0x6df2, 0x42dc, {0xbd, 0x06, 0xf9, 0x8a, 0x69, 0x4b, 0x13, 0x02}};
  const WebView4Slots* slots;
};

struct FrameCreatedEventArgsSlots {
  UnknownSlots<FrameCreatedEventArgs> unknown;
  Hresult(VEYRA_STDCALL* get_Frame)(FrameCreatedEventArgs* self, Frame** frame);
};
struct FrameCreatedEventArgs {
  static constexpr Guid kIid{0x4d6e7b5e, 0x9baa, 0x11eb, {0xa8, 0xb3, 0x02, 0x42, 0xac, 0x13, 0x00, 0x03}};
  const FrameCreatedEventArgsSlots* slots;
};

// An iframe; only asked for its second revision.
struct FrameSlots {
  UnknownSlots<Frame> unknown;
};
struct Frame {
  static constexpr Guid kIid{0xf1131a5e, 0x9ba9, 0x11eb, {0xa8, 0xb3, 0x02, 0x42, 0xac, 0x13, 0x00, 0x03}};
  const FrameSlots* slots;
};

struct Frame2Slots {
  UnknownSlots<Frame2> unknown;
  Placeholder firstRevisionSlots[8];  // get_Name .. IsDestroyed
  Hresult(VEYRA_STDCALL* add_NavigationStarting)(Frame2* self, FrameNavigationStartingHandler* handler,
                                                 EventRegistrationToken* token);
};
struct Frame2 {
  static constexpr Guid kIid{0x7a6a5834, 0xd185, 0x4dbf, {0xb6, 0x3f, 0x4a, 0x9b, 0xc4, 0x31, 0x07, 0xd4}};
  const Frame2Slots* slots;
};

struct WebMessageEventArgsSlots {
  UnknownSlots<WebMessageEventArgs> unknown;
  Hresult(VEYRA_STDCALL* get_Source)(WebMessageEventArgs* self, OutText uri);  // of the posting document
  Placeholder jsonSlot;
  Hresult(VEYRA_STDCALL* TryGetWebMessageAsString)(WebMessageEventArgs* self, OutText message);
};
struct WebMessageEventArgs {
  static constexpr Guid kIid{0x0f99a40c, 0xe962, 0x4207, {0x9e, 0x92, 0xe3, 0xd5, 0x42, 0xef, 0xf8, 0x49}};
  const WebMessageEventArgsSlots* slots;
};

struct ProcessFailedEventArgsSlots {
  UnknownSlots<ProcessFailedEventArgs> unknown;
  Hresult(VEYRA_STDCALL* get_ProcessFailedKind)(ProcessFailedEventArgs* self, ProcessFailedKind* kind);
};
struct ProcessFailedEventArgs {
  static constexpr Guid kIid{0x8155a9a4, 0x1474, 0x4a86, {0x8c, 0xae, 0x15, 0x1b, 0x0f, 0xa6, 0xb8, 0xca}};
  const ProcessFailedEventArgsSlots* slots;
};

struct NavigationStartingEventArgsSlots {
  UnknownSlots<NavigationStartingEventArgs> unknown;
  Hresult(VEYRA_STDCALL* get_Uri)(NavigationStartingEventArgs* self, OutText uri);
  Placeholder requestSlots[4];  // get_IsUserInitiated, get_IsRedirected, get_RequestHeaders, get_Cancel
  Hresult(VEYRA_STDCALL* put_Cancel)(NavigationStartingEventArgs* self, Bool32 cancel);
};
struct NavigationStartingEventArgs {
  static constexpr Guid kIid{0x5b495469, 0xe119, 0x438a, {0x9b, 0x18, 0x76, 0x04, 0xf2, 0x5f, 0x2e, 0x49}};
  const NavigationStartingEventArgsSlots* slots;
};

struct WebResourceRequestedEventArgsSlots {
  UnknownSlots<WebResourceRequestedEventArgs> unknown;
  Hresult(VEYRA_STDCALL* get_Request)(WebResourceRequestedEventArgs* self, WebResourceRequest** request);
  Placeholder getResponseSlot;
  // A response put before the handler returns is the request's answer; without one the
  // request goes on as if no handler had seen it.
  Hresult(VEYRA_STDCALL* put_Response)(WebResourceRequestedEventArgs* self, WebResourceResponse* response);
};
struct WebResourceRequestedEventArgs {
  static constexpr Guid kIid{0x453e667f, 0x12c7, 0x49d4, {0xbe, 0x6d, 0xdd, 0xbe, 0x79, 0x56, 0xf5, 0x7a}};
  const WebResourceRequestedEventArgsSlots* slots;
};

struct WebResourceRequestSlots {
  UnknownSlots<WebResourceRequest> unknown;
  Hresult(VEYRA_STDCALL* get_Uri)(WebResourceRequest* self, OutText uri);
  Placeholder methodAndContentSlots[5];  // put_Uri .. put_Content
  Hresult(VEYRA_STDCALL* get_Headers)(WebResourceRequest* self, HttpRequestHeaders** headers);
};
struct WebResourceRequest {
  static constexpr Guid kIid{0x97055cd4, 0x512c, 0x4264, {0x8b, 0x5f, 0xe3, 0xf4, 0x46, 0xce, 0xa6, 0xa5}};
  const WebResourceRequestSlots* slots;
};

struct HttpRequestHeadersSlots {
  UnknownSlots<HttpRequestHeaders> unknown;
  Hresult(VEYRA_STDCALL* GetHeader)(HttpRequestHeaders* self, InText name, OutText value);
};
struct HttpRequestHeaders {
  static constexpr Guid kIid{0xe86cac0e, 0x5523, 0x465c, {0xb5, 0x36, 0x8f, 0xb9, 0xfc, 0x8c, 0x8c, 0x60}};
  const HttpRequestHeadersSlots* slots;
};

// A response made by the environment; only handed on to the request's args.
struct WebResourceResponseSlots {
  UnknownSlots<WebResourceResponse> unknown;
};
struct WebResourceResponse {
  static constexpr Guid kIid{0xaafcc94f, 0xfa27, 0x48fd, {0x97, 0xdf, 0x83, 0x0e, 0xf7, 0x5a, 0xae, 0xc9}};
  const WebResourceResponseSlots* slots;
};

// --- Interfaces the backend implements (every slot) --------------------------------------------

struct EnvironmentOptionsSlots {
  UnknownSlots<EnvironmentOptions> unknown;
  Hresult(VEYRA_STDCALL* get_AdditionalBrowserArguments)(EnvironmentOptions* self, OutText value);
  Hresult(VEYRA_STDCALL* put_AdditionalBrowserArguments)(EnvironmentOptions* self, InText value);
  Hresult(VEYRA_STDCALL* get_Language)(EnvironmentOptions* self, OutText value);
  Hresult(VEYRA_STDCALL* put_Language)(EnvironmentOptions* self, InText value);
  Hresult(VEYRA_STDCALL* get_TargetCompatibleBrowserVersion)(EnvironmentOptions* self, OutText value);
  Hresult(VEYRA_STDCALL* put_TargetCompatibleBrowserVersion)(EnvironmentOptions* self, InText value);
  Hresult(VEYRA_STDCALL* get_AllowSingleSignOnUsingOSPrimaryAccount)(EnvironmentOptions* self, Bool32* allow);
  Hresult(VEYRA_STDCALL* put_AllowSingleSignOnUsingOSPrimaryAccount)(EnvironmentOptions* self, Bool32 allow);
};
struct EnvironmentOptions {
  static constexpr Guid kIid{0x2fde08a8, 0x1e9a, 0x4766, {0x8c, 0x05, 0x95, 0xa9, 0xce, 0xb9, 0xd1, 0xc5}};
  const EnvironmentOptionsSlots* slots;
};

struct EnvironmentCompletedHandlerSlots {
  UnknownSlots<EnvironmentCompletedHandler> unknown;
  Hresult(VEYRA_STDCALL* Invoke)(EnvironmentCompletedHandler* self, Hresult result, Environment* environment);
};
struct EnvironmentCompletedHandler {
  static constexpr Guid kIid{0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
  const EnvironmentCompletedHandlerSlots* slots;
};

struct ControllerCompletedHandlerSlots {
  UnknownSlots<ControllerCompletedHandler> unknown;
  Hresult(VEYRA_STDCALL* Invoke)(ControllerCompletedHandler* self, Hresult result, Controller* controller);
};
struct ControllerCompletedHandler {
  static constexpr Guid kIid{0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
  const ControllerCompletedHandlerSlots* slots;
};

struct WebMessageHandler {
  static constexpr Guid kIid{0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
  const WebMessageHandlerSlots* slots;
};

struct ProcessFailedHandler {
  static constexpr Guid kIid{0x79e0aea4, 0x990b, 0x42d9, {0xaa, 0x1d, 0x0f, 0xcc, 0x2e, 0x5b, 0xc7, 0xf1}};
  const ProcessFailedHandlerSlots* slots;
};

struct NavigationStartingHandler {
  static constexpr Guid kIid{0x9adbe429, 0xf36d, 0x432b, {0x9d, 0xdc, 0xf8, 0x88, 0x1f, 0xbd, 0x76, 0xe3}};
  const NavigationStartingHandlerSlots* slots;
};

struct FrameCreatedHandler {
  static constexpr Guid kIid{0x38059770, 0x9baa, 0x11eb, {0xa8, 0xb3, 0x02, 0x42, 0xac, 0x13, 0x00, 0x03}};
  const FrameCreatedHandlerSlots* slots;
};

struct FrameNavigationStartingHandler {
  static constexpr Guid kIid{0xe79908bf, 0x2d5d, 0x4968, {0x83, 0xdb, 0x26, 0x3f, 0xea, 0x2c, 0x1d, 0xa3}};
  const FrameNavigationStartingHandlerSlots* slots;
};

struct WebResourceRequestedHandler {
  static constexpr Guid kIid{0xab00b74c, 0x15f1, 0x4646, {0x80, 0xe8, 0xe7, 0x63, 0x41, 0xd2, 0x5d, 0x71}};
  const WebResourceRequestedHandlerSlots* slots;
};

struct ScriptCompletedHandlerSlots {
  UnknownSlots<ScriptCompletedHandler> unknown;
  Hresult(VEYRA_STDCALL* Invoke)(ScriptCompletedHandler* self, Hresult result, InText json);
};
struct ScriptCompletedHandler {
  static constexpr Guid kIid{0x49511172, 0xcc67, 0x4bca, {0x99, 0x23, 0x13, 0x71, 0x12, 0xf4, 0xc4, 0xcc}};
  const ScriptCompletedHandlerSlots* slots;
};

// --- The loader library ------------------------------------------------------------------------

constexpr char16_t kLoaderFileName[] = u"WebView2Loader.dll";
constexpr char kGetVersionExport[] = "GetAvailableCoreWebView2BrowserVersionString";
constexpr char kCreateEnvironmentExport[] = "CreateCoreWebView2EnvironmentWithOptions";

using GetVersionFunction = Hresult(VEYRA_STDCALL*)(InText browserFolder, OutText version);
using CreateEnvironmentFunction = Hresult(VEYRA_STDCALL*)(InText browserFolder, InText userDataFolder,
                                                          EnvironmentOptions* options,
                                                          EnvironmentCompletedHandler* handler);

// --- The installed runtime's client library, used when the loader library is not there ----------

constexpr char kCreateEnvironmentInternalExport[] = "CreateWebViewEnvironmentWithOptionsInternal";
constexpr Bool32 kCheckRunningInstance = 1;
constexpr std::int32_t kInstalledRuntime = 0;  // the runtime type: installed, not a fixed folder

// Behaves as CreateEnvironmentFunction; the options travel as their IUnknown.
using CreateEnvironmentInternalFunction = Hresult(VEYRA_STDCALL*)(Bool32 checkRunningInstance, std::int32_t runtimeType,
                                                                  InText userDataFolder, EnvironmentOptions* options,
                                                                  EnvironmentCompletedHandler* handler);

// Counted-reference helpers for any of the interfaces above.
template <typename Interface>
void AddRefOf(Interface* object) {
  if (object) object->slots->unknown.AddRef(object);
}
template <typename Interface>
RefCount ReleaseOf(Interface* object) {
  return object ? object->slots->unknown.Release(object) : 0;
}
template <typename Wanted, typename Interface>
Wanted* QueryOf(Interface* object) {
  void* found = nullptr;
  if (!object || !Succeeded(object->slots->unknown.QueryInterface(object, Wanted::kIid, &found))) return nullptr;
  return static_cast<Wanted*>(found);
}

}  // namespace webview2
