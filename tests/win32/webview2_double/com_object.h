// A COM object of a WebView2 test runtime (the double and the relay runtime's client): its
// vtable first, as the ABI has it, then a count and what it holds. `State` names it (kName,
// logged when it ends), lists the IIDs it answers (kAnswers) and may refuse one (Offers).
#pragma once

#include <windows.h>

#include <string>

#include "com_calls.h"
#include "double_log.h"

namespace webview2_double {

struct OffersAll {
  static bool Offers(const abi::Iid&) { return true; }
};

template <typename State>
struct ComObject {
  void* const* vtable;
  ULONG refs = 1;
  State state;

  static HRESULT __stdcall QueryInterface(ComObject* self, const GUID* iid, void** found) {
    if (!found) return E_POINTER;
    *found = nullptr;
    for (const abi::Iid* answered : State::kAnswers) {
      if (!SameIid(iid, *answered)) continue;
      if (!State::Offers(*answered)) return E_NOINTERFACE;
      AddRef(self);
      *found = self;
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  static ULONG __stdcall AddRef(ComObject* self) { return ++self->refs; }
  static ULONG __stdcall Release(ComObject* self) {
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

}  // namespace webview2_double
