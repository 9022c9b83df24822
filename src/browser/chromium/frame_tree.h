// The frames of a page target, each with its parent and the origin it has committed, kept
// from the target's Page events; request serving asks it who made a request.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace chromium {

struct Frame {
  std::string parentId;   // empty for the main frame
  std::string origin;     // the committed security origin ("https://host"); empty before the first commit
  bool detached = false;  // kept, so that a late request of a removed frame is refused
};

using FrameTree = std::map<std::string, Frame>;  // by frame id

// Takes Page.frameAttached, Page.frameNavigated and Page.frameDetached into the tree; false for
// any other event.
bool TrackFrame(FrameTree& frames, const std::string& method, const nlohmann::json& params);

enum class RequestTrust {
  kTrusted,
  kRefused,
  // The frame that decides is not known yet or has not committed a document. A paused request
  // can overtake that frame's own events (they come from another process), so it waits for
  // them; every frame that makes requests commits, and a removed frame refuses.
  kUndecided,
};

// Whether a paused request (Fetch.requestPaused params) was made by a frame whose committed
// http(s) origin has a host that `trustedHost` accepts. A frame's navigation is asked of the
// frame that holds it; the main frame's navigations are the plug-in's own.
RequestTrust TrustOfRequest(const FrameTree& frames, const std::string& mainFrameId, const nlohmann::json& params,
                            const std::function<bool(const std::string& host)>& trustedHost);

}  // namespace chromium
