// The WebView2 test runtimes' own view of COM (the double's and the relay runtime's), built
// from the generated slot table alone: a vtable is an array of slot pointers indexed as the ABI
// table numbers them, and the plug-in's objects are called through the slot indexes the table
// gives.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "abi_table.h"
#include "double_log.h"

namespace webview2_double {

static_assert(sizeof(GUID) == sizeof(abi::Iid), "an IID is 16 bytes");

inline bool SameIid(const GUID* iid, const abi::Iid& wanted) {
  return iid && std::memcmp(iid, &wanted, sizeof wanted) == 0;
}

using Vtable = std::vector<void*>;

// A vtable of `count` slots, each of which logs an error naming its index and ends the
// process when called: the plug-in called a slot it does not declare at that index.
Vtable UnexpectedSlots(int count);

template <typename Function>
void Put(Vtable& table, int slot, Function function) {
  table.at(static_cast<std::size_t>(slot)) = reinterpret_cast<void*>(function);
}

// Calls slot `slot` of a COM object of the plug-in, __stdcall, the object first.
template <typename Result, typename... Args>
Result CallSlot(void* object, int slot, Args... args) {
  void* const* vtable = *static_cast<void* const* const*>(object);
  using Function = Result(__stdcall*)(void*, Args...);
  return reinterpret_cast<Function>(vtable[slot])(object, args...);
}

inline ULONG AddRefOf(void* object) { return object ? CallSlot<ULONG>(object, abi::AddRef) : 0; }
inline ULONG ReleaseOf(void* object) { return object ? CallSlot<ULONG>(object, abi::Release) : 0; }
inline HRESULT QueryOf(void* object, const abi::Iid& iid, void** found) {
  return CallSlot<HRESULT>(object, abi::QueryInterface, reinterpret_cast<const GUID*>(&iid), found);
}

// Copies `text` into task memory, as the runtime hands texts out; null when memory is short.
wchar_t* TaskMemoryCopy(const wchar_t* text);

// The call being made into the runtime, named for a crash report.
void EnterCall(const char* name);
const char* CurrentCall();

// Some IID that no handler implements.
constexpr abi::Iid kForeignIid{0x3f1c62d0, 0x5b7e, 0x4a09, {0x8d, 0x21, 0x6e, 0x90, 0x14, 0xc7, 0xab, 0x53}};

// A handler handed over by the plug-in answers QueryInterface for its own IID and IUnknown
// with itself, refuses any other, and comes with a reference.
inline void CheckHandler(void* handler, const abi::Iid& iid, const char* name) {
  const auto answers = [handler](const abi::Iid& asked) {
    void* object = nullptr;
    const HRESULT result = QueryOf(handler, asked, &object);
    if (SUCCEEDED(result)) ReleaseOf(object);
    return SUCCEEDED(result) && object == handler;
  };
  if (!answers(iid) || !answers(abi::kUnknownIid) || answers(kForeignIid)) {
    Log(std::string("error: the ") + name + " handler answers QueryInterface wrongly");
  }
  AddRefOf(handler);
  if (ReleaseOf(handler) == 0) Log(std::string("error: the ") + name + " handler came without a reference");
}

}  // namespace webview2_double
