#include "com_calls.h"

#include <cstdio>
#include <utility>

namespace webview2_double {
namespace {

constexpr int kMostSlots = 80;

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

}  // namespace webview2_double
