// The double's check of a handler handed over by the plug-in: it answers QueryInterface for
// its own IID and IUnknown with itself, refuses any other, and counts the references it gives.
#pragma once

#include <string>

#include "double_log.h"
#include "platform/win32/webview2/webview2_interfaces.h"

namespace webview2_double {

// Some IID that no handler implements.
constexpr webview2::Guid kForeignIid{0x3f1c62d0, 0x5b7e, 0x4a09, {0x8d, 0x21, 0x6e, 0x90, 0x14, 0xc7, 0xab, 0x53}};

template <typename Handler>
void CheckHandler(Handler* handler, const char* name) {
  using namespace webview2;
  const auto answers = [handler](const Guid& iid) {
    void* object = nullptr;
    const Hresult result = handler->slots->unknown.QueryInterface(handler, iid, &object);
    if (Succeeded(result)) ReleaseOf(static_cast<Handler*>(object));
    return Succeeded(result) && object == handler;
  };
  if (!answers(Handler::kIid) || !answers(kUnknownIid) || answers(kForeignIid)) {
    Log(std::string("error: the ") + name + " handler answers QueryInterface wrongly");
  }
  AddRefOf(handler);
  if (ReleaseOf(handler) == 0) Log(std::string("error: the ") + name + " handler came without a reference");
}

}  // namespace webview2_double
