// COM for the browser: a single-threaded apartment on the thread that drives the scenes.
#pragma once

namespace webview2 {

// Initialises COM on the calling thread as a single-threaded apartment, once it has worked
// (or the thread already runs another model); a failure is tried again on the next call.
// COM is never uninitialised.
void EnsureComApartment();

}  // namespace webview2
