// The guard of each browser's frames. A main frame navigation that is not the plug-in's own (a
// link, a script, a framed web page moving the top frame) is cancelled at NavigationStarting,
// before it leaves the page, so no error page commits and the scene stays; iframes are judged
// per navigation (frame_guard.h).
#pragma once

#include <memory>
#include <string>

#include "browser/webview2/own_documents.h"
#include "browser/webview2/webview2_interfaces.h"

namespace webview2 {

// Guards the main frame and the iframes of a new browser, with a fresh record of its own
// documents and of the hosts the plug-in serves it.
void GuardNavigations(WebView* webView);

// Drops the records of a browser that is closing (its handlers keep what they hold).
void ForgetNavigations(WebView* webView);

// What the plug-in itself asks of a guarded browser.
void NoteNavigate(WebView* webView, const std::u16string& address);
void NoteNavigateToString(WebView* webView);
void NoteMappedHost(WebView* webView, const std::u16string& host);

// The records of a guarded browser, shared with its handlers; null for one never guarded.
std::shared_ptr<OwnDocuments> OwnDocumentsOf(WebView* webView);
std::shared_ptr<const SceneOrigins> SceneOriginsOf(WebView* webView);

}  // namespace webview2
