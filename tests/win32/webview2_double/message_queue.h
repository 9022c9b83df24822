// Deferred work of a WebView2 test runtime: posted to a hidden message-only window of the
// calling thread, so it runs only when that thread dispatches its messages, as WebView2's
// completions and events do.
#pragma once

#include <functional>

namespace webview2_double {

void Post(std::function<void()> work);

}  // namespace webview2_double
