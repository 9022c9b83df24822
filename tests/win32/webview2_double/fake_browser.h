// The double's browser objects: an environment that makes controllers, each controller with
// one browser that serves ICoreWebView2 through ICoreWebView2_3 with one vtable. Every call is
// logged; completions and page messages are posted to the calling thread's message queue.
// The browser behaves as the runtime documents: NavigateToString refuses more than 2 MB of
// content (counted as UTF-8), a relative mapping folder is resolved against the program's
// folder, and a navigation to a mapped host shows the file there or nothing. Each navigation
// of the main frame (Navigate, NavigateToString at about:blank, and the one a test has the page
// start itself) raises NavigationStarting first, from the message loop; a cancelled one shows
// nothing. Page messages name the address of the document shown. A process failure
// (set by the test, raised at the first script) is told to the failed browser's handlers, or,
// when the browser process exited, to every browser's; then the script goes unanswered, and
// an environment made before it makes no more controllers.
#pragma once

namespace webview2_double {

// A new environment with one reference for the caller.
void* NewFakeEnvironment();

}  // namespace webview2_double
