// Work for the next round of the message pump, so that a failure found at a call reaches its
// completion from the pump, as the runtime's own completions do.
#pragma once

#include <functional>

namespace webview2 {

void RunFromPump(std::function<void()> work);

}  // namespace webview2
