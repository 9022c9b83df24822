// An owned, counted reference to a browser object: released when replaced or destroyed.
#pragma once

#include "browser/browser.h"

namespace scene {

template <typename T>
class BrowserRef {
 public:
  BrowserRef() = default;
  explicit BrowserRef(T* adopted) : object_(adopted) {}  // takes over one reference
  ~BrowserRef() { reset(); }
  BrowserRef(const BrowserRef&) = delete;
  BrowserRef& operator=(const BrowserRef&) = delete;
  BrowserRef(BrowserRef&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  BrowserRef& operator=(BrowserRef&& other) noexcept {
    if (this != &other) reset(other.take());
    return *this;
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // Empties the reference first, then releases what it held (a release may re-enter).
  void reset(T* adopted = nullptr) {
    T* old = object_;
    object_ = adopted;
    if (old) browser::Release(old);
  }
  // Empties the reference without releasing it: the object stays alive.
  void forget() { object_ = nullptr; }

 private:
  T* take() {
    T* held = object_;
    object_ = nullptr;
    return held;
  }

  T* object_ = nullptr;
};

}  // namespace scene
