// A reference-counted COM object of our own: one interface and a payload. QueryInterface
// answers that interface's IID and IUnknown, nothing else.
#pragma once

#include <utility>

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

template <typename Interface, typename Payload>
struct ComObject : Interface {
  using Slots = std::remove_pointer_t<decltype(Interface::slots)>;

  ComObject(const Slots* slots, Payload value) : Interface{slots}, payload(std::move(value)) {}

  static ComObject* Of(Interface* self) { return static_cast<ComObject*>(self); }

  static Hresult VEYRA_STDCALL QueryInterface(Interface* self, const Guid& iid, void** object) {
    if (!object) return kNullPointer;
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
    if (left == 0) delete Of(self);
    return left;
  }
  static constexpr UnknownSlots<Interface> kUnknownSlots{&QueryInterface, &AddRef, &Release};

  RefCount refs = 1;
  Payload payload;
};

}  // namespace webview2
