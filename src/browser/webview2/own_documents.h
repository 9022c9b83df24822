// The plug-in's own documents of a browser. Its main frame may go only where the plug-in sends
// it (Navigate to an address, or NavigateToString to a text, whose document the runtime shows
// at about:blank), and only those documents post into the host.
#pragma once

#include <string>
#include <vector>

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

// The origins ("https://host", lowercase) of the hosts the plug-in serves to a browser's scene.
using SceneOrigins = std::vector<std::u16string>;
std::u16string SceneOriginOf(const std::u16string& host);

// What the plug-in knows of the document an iframe of the main frame shows. A new iframe
// shows about:blank of the document that made it, which is the plug-in's own.
struct FrameDocument {
  bool own = true;
};

// Whether an iframe may navigate to `uri`: anywhere but to a scene origin, and there only
// from a document of the scene's own. The frame's document is then the navigation's; an about:
// document keeps the frame's origin (the frame that made it is the frame itself or its parent,
// and a foreign frame is taken to stay foreign).
bool TakeFrameNavigation(FrameDocument& frame, const SceneOrigins& scene, const std::u16string& uri);

}  // namespace webview2
