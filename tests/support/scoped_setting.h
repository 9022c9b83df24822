// An environment variable set for the life of a test, its old value (or its absence) put back.
#pragma once

#include <stdlib.h>

#include <string>

namespace test_host {

class ScopedSetting {
 public:
  // `value` null unsets the variable meanwhile.
  ScopedSetting(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ScopedSetting(const char* name, const std::string& value) : ScopedSetting(name, value.c_str()) {}
  ~ScopedSetting() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace test_host
