/*
 * Gives out vtables whose slots all end the process until Put replaces them, copies texts into
 * task memory and remembers the name of the current call.
 */
#include "com_calls.h"

#include <objbase.h>

#include <cstdio>
#include <utility>

namespace webview2_double {
namespace {

constexpr int kMostSlots = 80;

const char* currentCall = "none yet";

// One instantiation per index lets the function know its slot. It takes no parameters whatever the
// caller passes, which works because ExitProcess never returns to that caller.
template <int index>
void __stdcall UnexpectedSlot() {
  const std::string error = "error: the plug-in called slot " + std::to_string(index) + ", which the double does not expect";
  Log(error);
  std::fprintf(stderr, "%s\n", error.c_str());
  ExitProcess(3);
}

template <int... indexes>
Vtable AllUnexpected(std::integer_sequence<int, indexes...>) {
  return {reinterpret_cast<void*>(&UnexpectedSlot<indexes>)...};
}

}  // namespace

Vtable UnexpectedSlots(int count) {
  if (count > kMostSlots) Log("error: a vtable longer than the double can fill");
  Vtable table = AllUnexpected(std::make_integer_sequence<int, kMostSlots>{});
  table.resize(static_cast<std::size_t>(count));
  return table;
}

wchar_t* TaskMemoryCopy(const wchar_t* text) {
  const std::size_t size = (std::char_traits<wchar_t>::length(text) + 1) * sizeof(wchar_t);
  auto* out = static_cast<wchar_t*>(CoTaskMemAlloc(size));
  if (out) std::memcpy(out, text, size);
  return out;
}

// Only the pointer is kept, so the name must outlive its use, as a string literal does.
void EnterCall(const char* name) { currentCall = name; }
const char* CurrentCall() { return currentCall; }

}  // namespace webview2_double
