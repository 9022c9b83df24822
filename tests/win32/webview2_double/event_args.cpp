/*
 * Builds the args objects for four browser events: message, process failure, navigation start and
 * frame creation. Each is a ComObject whose state is filled by its New function and read back
 * through the vtable slots by the handlers. Data flows the other way in one case, the cancel flag,
 * which a handler sets and NavigationCancelled reads after the event. Each New function builds its
 * vtable once, on first use, and all objects of that kind share it.
 */
#include "event_args.h"

#include <utility>

#include "com_object.h"

namespace webview2_double {
namespace {

namespace MessageArgs = abi::ICoreWebView2WebMessageReceivedEventArgs;
namespace FailureArgs = abi::ICoreWebView2ProcessFailedEventArgs;
namespace NavigationArgs = abi::ICoreWebView2NavigationStartingEventArgs;
namespace FrameArgs = abi::ICoreWebView2FrameCreatedEventArgs;

struct MessageState : OffersAll {
  static constexpr const char* kName = "WebMessageEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&MessageArgs::kIid, &abi::kUnknownIid};
  std::wstring source;
  // No value stands for a message that is not a string; an empty string is a real message and is
  // delivered as one.
  std::optional<std::wstring> text;
};
using MessageObject = ComObject<MessageState>;

HRESULT __stdcall GetSource(MessageObject* self, wchar_t** source) {
  EnterCall("WebMessageReceivedEventArgs.get_Source");
  if (!source) return E_POINTER;
  *source = TaskMemoryCopy(self->state.source.c_str());
  // The handler gets a copy of its own, independent of the args' lifetime; a null copy is reported
  // as lack of memory.
  return *source ? S_OK : E_OUTOFMEMORY;
}

HRESULT __stdcall TryGetWebMessageAsString(MessageObject* self, wchar_t** message) {
  EnterCall("WebMessageReceivedEventArgs.TryGetWebMessageAsString");
  if (!message) return E_POINTER;
  *message = nullptr;
  // The out pointer was cleared above, so a caller that ignores the result finds null.
  if (!self->state.text) return E_INVALIDARG;  // as for a message posted as JSON
  *message = TaskMemoryCopy(self->state.text->c_str());
  return *message ? S_OK : E_OUTOFMEMORY;
}

struct FailureState : OffersAll {
  static constexpr const char* kName = "ProcessFailedEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&FailureArgs::kIid, &abi::kUnknownIid};
  std::int32_t kind = 0;
};
using FailureObject = ComObject<FailureState>;

HRESULT __stdcall GetProcessFailedKind(FailureObject* self, std::int32_t* kind) {
  EnterCall("ProcessFailedEventArgs.get_ProcessFailedKind");
  if (!kind) return E_POINTER;
  *kind = self->state.kind;
  return S_OK;
}

struct NavigationState : OffersAll {
  static constexpr const char* kName = "NavigationStartingEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&NavigationArgs::kIid, &abi::kUnknownIid};
  std::wstring uri;
  bool cancel = false;
};
using NavigationObject = ComObject<NavigationState>;

HRESULT __stdcall GetUri(NavigationObject* self, wchar_t** uri) {
  EnterCall("NavigationStartingEventArgs.get_Uri");
  if (!uri) return E_POINTER;
  *uri = TaskMemoryCopy(self->state.uri.c_str());
  return *uri ? S_OK : E_OUTOFMEMORY;
}

// Only stores the flag; the navigation is decided after the handlers have run. With several
// handlers the last call counts, so FALSE after TRUE lets the navigation go on.
HRESULT __stdcall PutCancel(NavigationObject* self, BOOL cancel) {
  EnterCall("NavigationStartingEventArgs.put_Cancel");
  self->state.cancel = cancel != FALSE;
  return S_OK;
}

struct FrameCreatedState : OffersAll {
  static constexpr const char* kName = "FrameCreatedEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&FrameArgs::kIid, &abi::kUnknownIid};
  // An owned reference: the destructor gives it back unconditionally, so NewFrameCreatedArgs has
  // to fill it in for each object.
  void* frame = nullptr;
  ~FrameCreatedState() { ReleaseOf(frame); }
};
using FrameCreatedObject = ComObject<FrameCreatedState>;

HRESULT __stdcall GetFrame(FrameCreatedObject* self, void** frame) {
  EnterCall("FrameCreatedEventArgs.get_Frame");
  if (!frame) return E_POINTER;
  // The reference is added for the caller, who has to release it, and the frame may thus outlive
  // the args.
  AddRefOf(self->state.frame);
  *frame = self->state.frame;
  return S_OK;
}

}  // namespace

void* NewFrameCreatedArgs(void* frame) {
  // Static because objects keep a bare pointer into this table, which has to outlive them. Slots
  // that are not put here keep the handling UnexpectedSlots gave them.
  static const Vtable slots = [] {
    Vtable made = FrameCreatedObject::Slots(FrameArgs::kSlotCount);
    Put(made, FrameArgs::get_Frame, &GetFrame);
    return made;
  }();
  // Aggregate initialisation sets just the vtable; the count starts at 1, which is the caller's
  // reference.
  auto* args = new FrameCreatedObject{slots.data()};
  AddRefOf(frame);
  args->state.frame = frame;
  return args;
}

// `text` is taken as it is: the caller decides what counts as not a string by passing no value.
void* NewWebMessageArgs(std::wstring source, std::optional<std::wstring> text) {
  static const Vtable slots = [] {
    Vtable made = MessageObject::Slots(MessageArgs::kSlotCount);
    Put(made, MessageArgs::get_Source, &GetSource);
    Put(made, MessageArgs::TryGetWebMessageAsString, &TryGetWebMessageAsString);
    return made;
  }();
  auto* args = new MessageObject{slots.data()};
  args->state.source = std::move(source);
  args->state.text = std::move(text);
  return args;
}

void* NewNavigationStartingArgs(std::wstring uri) {
  static const Vtable slots = [] {
    Vtable made = NavigationObject::Slots(NavigationArgs::kSlotCount);
    Put(made, NavigationArgs::get_Uri, &GetUri);
    Put(made, NavigationArgs::put_Cancel, &PutCancel);
    return made;
  }();
  auto* args = new NavigationObject{slots.data()};
  args->state.uri = std::move(uri);
  return args;
}

// `args` has to come from NewNavigationStartingArgs, as the cast is unchecked, and has to be asked
// before the caller's reference is released.
bool NavigationCancelled(void* args) { return static_cast<NavigationObject*>(args)->state.cancel; }

void* NewProcessFailedArgs(std::int32_t kind) {
  static const Vtable slots = [] {
    Vtable made = FailureObject::Slots(FailureArgs::kSlotCount);
    Put(made, FailureArgs::get_ProcessFailedKind, &GetProcessFailedKind);
    return made;
  }();
  auto* args = new FailureObject{slots.data()};
  // The number is passed on unchecked, so a test can raise kinds this code has no name for.
  args->state.kind = kind;
  return args;
}

}  // namespace webview2_double
