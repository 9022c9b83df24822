#include "event_args.h"

#include <utility>

#include "com_object.h"

namespace webview2_double {
namespace {

namespace MessageArgs = abi::ICoreWebView2WebMessageReceivedEventArgs;
namespace FailureArgs = abi::ICoreWebView2ProcessFailedEventArgs;

struct MessageState : OffersAll {
  static constexpr const char* kName = "WebMessageEventArgs";
  static constexpr const abi::Iid* kAnswers[] = {&MessageArgs::kIid, &abi::kUnknownIid};
  std::optional<std::wstring> text;
};
using MessageObject = ComObject<MessageState>;

HRESULT __stdcall TryGetWebMessageAsString(MessageObject* self, wchar_t** message) {
  EnterCall("WebMessageReceivedEventArgs.TryGetWebMessageAsString");
  if (!message) return E_POINTER;
  *message = nullptr;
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

}  // namespace

void* NewWebMessageArgs(std::optional<std::wstring> text) {
  static const Vtable slots = [] {
    Vtable made = MessageObject::Slots(MessageArgs::kSlotCount);
    Put(made, MessageArgs::TryGetWebMessageAsString, &TryGetWebMessageAsString);
    return made;
  }();
  auto* args = new MessageObject{slots.data()};
  args->state.text = std::move(text);
  return args;
}

void* NewProcessFailedArgs(std::int32_t kind) {
  static const Vtable slots = [] {
    Vtable made = FailureObject::Slots(FailureArgs::kSlotCount);
    Put(made, FailureArgs::get_ProcessFailedKind, &GetProcessFailedKind);
    return made;
  }();
  auto* args = new FailureObject{slots.data()};
  args->state.kind = kind;
  return args;
}

}  // namespace webview2_double
