// The double's browser objects: an environment that makes controllers, each controller with
// one browser. Every call is logged; completions and page messages are posted to the calling
// thread's message queue.
#pragma once

#include "platform/win32/webview2/webview2_interfaces.h"

namespace webview2_double {

// A new environment with one reference for the caller.
webview2::Environment* NewFakeEnvironment();

// Copies `text` into task memory, as the runtime hands texts out.
char16_t* TaskMemoryCopy(const char16_t* text);

}  // namespace webview2_double
