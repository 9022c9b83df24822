// The guard of a browser's iframes: each iframe the main frame's document makes is judged per
// navigation (FrameCreated, then the frame's own NavigationStarting), so that a framed web page
// cannot move itself onto a drive or the page host. A runtime without iframe events (before
// the fourth revision) leaves the iframes unguarded.
#pragma once

#include <memory>

#include "browser/webview2/own_documents.h"
#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// `scene` is the browser's record of the hosts the plug-in serves it, filled as it maps them.
void GuardFrames(WebView* webView, std::shared_ptr<const SceneOrigins> scene);

}  // namespace webview2
