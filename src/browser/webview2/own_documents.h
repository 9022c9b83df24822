// The plug-in's own documents of a browser. Its main frame may go only where the plug-in sends
// it (Navigate to an address, or NavigateToString to a text, whose document the runtime shows
// at about:blank), and only those documents post into the host.
#pragma once

#include <string>

namespace webview2 {

struct OwnDocuments {
  std::u16string address;  // of the latest Navigate; empty after a text
  bool textAsked = false;  // a NavigateToString whose navigation has not started yet
  bool textShown = false;  // the latest own document is a text
};

// Whether a main frame navigation to `uri` is the plug-in's own; a text's is taken once.
bool TakeOwnNavigation(OwnDocuments& own, const std::u16string& uri);

// Whether the document at `source` is one of the plug-in's: of the origin of its address, or
// its text.
bool IsOwnDocument(const OwnDocuments& own, const std::u16string& source);

}  // namespace webview2
