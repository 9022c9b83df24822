/*
 * Holds one pair of shared records for each guarded browser, in a map keyed by its pointer, and
 * attaches the handler that judges main frame navigations by them. GuardNavigations has to run
 * first, since the Note functions do nothing for a browser without an entry. The handler shares
 * the record itself, so a later note reaches it without another registration.
 */
#include "browser/webview2/navigation_guard.h"

#include <map>

#include "browser/webview2/completion_handlers.h"
#include "browser/webview2/frame_guard.h"
#include "browser/webview2/unguarded_build.h"

namespace webview2 {
namespace {

struct Guard {
  std::shared_ptr<OwnDocuments> own;
  std::shared_ptr<SceneOrigins> scene;
};

std::map<WebView*, Guard>& Guarded() {
  static std::map<WebView*, Guard> guarded;
  return guarded;
}

}  // namespace

void GuardNavigations(WebView* webView) {
  if (!webView) return;
  const Guard guard{std::make_shared<OwnDocuments>(), std::make_shared<SceneOrigins>()};
  // Stored before the unguarded return, so the lookups find records in either build. An entry left
  // at the same address is replaced.
  Guarded()[webView] = guard;
  if (kUnguarded) return;
  EventRegistrationToken token{};
  NavigationStartingHandler* handler = NewNavigationStartingHandler(guard.own);
  webView->slots->add_NavigationStarting(webView, handler, &token);
  // Gives up the creation reference; the browser holds its own from the registration.
  ReleaseOf(handler);
  GuardFrames(webView, guard.scene);
}

void ForgetNavigations(WebView* webView) { Guarded().erase(webView); }

std::shared_ptr<OwnDocuments> OwnDocumentsOf(WebView* webView) {
  const auto found = Guarded().find(webView);
  return found == Guarded().end() ? nullptr : found->second.own;
}

std::shared_ptr<const SceneOrigins> SceneOriginsOf(WebView* webView) {
  const auto found = Guarded().find(webView);
  return found == Guarded().end() ? nullptr : found->second.scene;
}

void NoteMappedHost(WebView* webView, const std::u16string& host) {
  const auto found = Guarded().find(webView);
  if (found != Guarded().end()) found->second.scene->push_back(SceneOriginOf(host));
}

void NoteNavigate(WebView* webView, const std::u16string& address) {
  // Writes through the shared pointer, so the handler sees the change. The fresh value also clears
  // both text flags: a text asked for but not yet started is no longer expected.
  if (const std::shared_ptr<OwnDocuments> own = OwnDocumentsOf(webView)) *own = OwnDocuments{address};
}

void NoteNavigateToString(WebView* webView) {
  if (const std::shared_ptr<OwnDocuments> own = OwnDocumentsOf(webView)) own->textAsked = true;
}

}  // namespace webview2
