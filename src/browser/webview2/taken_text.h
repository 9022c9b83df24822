// Texts the runtime hands out through an args object's getter.
#pragma once

#include <objbase.h>

#include <string>

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// The text, freed; empty when the call fails.
template <typename Args, typename Getter>
std::u16string TakeText(Args* args, Getter getter) {
  char16_t* text = nullptr;
  const bool got = args && Succeeded((args->slots->*getter)(args, &text)) && text;
  std::u16string taken = got ? std::u16string(text) : std::u16string();
  CoTaskMemFree(text);
  return taken;
}

}  // namespace webview2
