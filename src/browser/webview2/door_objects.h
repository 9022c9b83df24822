// The door's opaque browser objects are the COM interface pointers themselves.
#pragma once

#include "browser/webview2/webview2_interfaces.h"
#include "browser/browser.h"

namespace webview2 {

// Casts between the door's opaque browser pointers and the COM interface pointers behind them,
// with one overload per type in each direction. Just the pointer's type changes: no reference is
// added or released, and null stays null.
inline Environment* Com(browser::Environment* object) { return reinterpret_cast<Environment*>(object); }
inline Controller* Com(browser::Controller* object) { return reinterpret_cast<Controller*>(object); }
inline WebView* Com(browser::WebView* object) { return reinterpret_cast<WebView*>(object); }
inline browser::Environment* Door(Environment* object) { return reinterpret_cast<browser::Environment*>(object); }
inline browser::Controller* Door(Controller* object) { return reinterpret_cast<browser::Controller*>(object); }
inline browser::WebView* Door(WebView* object) { return reinterpret_cast<browser::WebView*>(object); }

}  // namespace webview2
