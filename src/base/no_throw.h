// Work that must not let a C++ exception out: the eight exports, and the callbacks the
// browser runtime calls. A throw ends the work; the caller gets `fallback`.
#pragma once

namespace base {

template <typename Result, typename Work>
Result NoThrow(Result fallback, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return fallback;
  }
}

template <typename Work>
void NoThrow(Work work) noexcept {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace base
