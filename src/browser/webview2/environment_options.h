// The environment options object handed to the loader: our own COM class.
#pragma once

#include <string>

#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

constexpr char16_t kTargetCompatibleBrowserVersion[] = u"124.0.2478.35";

// A new options object holding `browserArguments`, with one reference for the caller.
EnvironmentOptions* NewEnvironmentOptions(const std::u16string& browserArguments);

}  // namespace webview2
