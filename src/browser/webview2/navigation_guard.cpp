#include "browser/webview2/navigation_guard.h"

#include <map>

#include "browser/webview2/completion_handlers.h"

namespace webview2 {
namespace {

std::map<WebView*, std::shared_ptr<OwnDocuments>>& Guarded() {
  static std::map<WebView*, std::shared_ptr<OwnDocuments>> guarded;
  return guarded;
}

}  // namespace

void GuardNavigations(WebView* webView) {
  if (!webView) return;
  auto own = std::make_shared<OwnDocuments>();
  Guarded()[webView] = own;
  EventRegistrationToken token{};
  NavigationStartingHandler* handler = NewNavigationStartingHandler(own);
  webView->slots->add_NavigationStarting(webView, handler, &token);
  ReleaseOf(handler);
}

std::shared_ptr<OwnDocuments> OwnDocumentsOf(WebView* webView) {
  const auto found = Guarded().find(webView);
  return found == Guarded().end() ? nullptr : found->second;
}

void NoteNavigate(WebView* webView, const std::u16string& address) {
  if (const std::shared_ptr<OwnDocuments> own = OwnDocumentsOf(webView)) *own = OwnDocuments{address};
}

void NoteNavigateToString(WebView* webView) {
  if (const std::shared_ptr<OwnDocuments> own = OwnDocumentsOf(webView)) own->textAsked = true;
}

}  // namespace webview2
