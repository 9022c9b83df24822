/*
 * Decides which navigations and documents count as the plug-in's own, by comparing addresses and
 * lowercase origins. TakeOwnNavigation moves the record on when a text's navigation starts, and
 * IsOwnDocument then judges by that state.
 */
#include "browser/webview2/own_documents.h"

#include <algorithm>

#include "base/ascii.h"

namespace webview2 {
namespace {

// "scheme://host[:port]" of an absolute address, lowercase; empty for one without "://".
std::u16string OriginOf(const std::u16string& address) {
  const std::size_t schemeEnd = address.find(u"://");
  if (schemeEnd == std::u16string::npos || schemeEnd == 0) return {};
  return base::LowerAscii(address.substr(0, address.find_first_of(u"/?#", schemeEnd + 3)));
}

// The address the runtime gives a text's document.
bool IsTextAddress(const std::u16string& uri) { return uri == u"about:blank" || uri.rfind(u"data:", 0) == 0; }

}  // namespace

bool TakeOwnNavigation(OwnDocuments& own, const std::u16string& uri) {
  if (own.textAsked && IsTextAddress(uri)) {
    // The reset drops the address and the request together, so a second about:blank is refused
    // until another text is asked for.
    own = OwnDocuments{};
    own.textShown = true;
    return true;
  }
  return !own.address.empty() && uri == own.address;
}

bool IsOwnDocument(const OwnDocuments& own, const std::u16string& source) {
  if (own.textShown) return IsTextAddress(source);
  const std::u16string origin = OriginOf(own.address);
  // Without the empty check, two addresses lacking "://" would match each other as equal empty
  // origins.
  return !origin.empty() && OriginOf(source) == origin;
}

std::u16string SceneOriginOf(const std::u16string& host) { return OriginOf(u"https://" + host); }

bool TakeFrameNavigation(FrameDocument& frame, const SceneOrigins& scene, const std::u16string& uri) {
  if (uri.rfind(u"about:", 0) == 0) return true;  // about:blank, about:srcdoc: the origin stays as it was
  const std::u16string origin = OriginOf(uri);
  const bool toScene = !origin.empty() && std::find(scene.begin(), scene.end(), origin) != scene.end();
  // The refusal leaves the frame's record alone, because the frame keeps the document it has.
  if (toScene && !frame.own) return false;
  frame.own = toScene;
  return true;
}

}  // namespace webview2
