/*
 * Keeps a map of the page's frames, with parent and origin, up to date from DevTools events, and
 * uses it to judge whether a request comes from a frame on a trusted host. TrackFrame must see the
 * events first, as an unknown frame is not trusted.
 */
#include "platform/posix/chromium/frame_tree.h"

#include "platform/posix/chromium/url_parts.h"

namespace chromium {
namespace {

void ForgetWithChildren(FrameTree& frames, const std::string& id) {
  frames.erase(id);
  for (auto frame = frames.begin(); frame != frames.end();) {
    if (frame->second.parentId == id) {
      const std::string child = frame->first;
      ForgetWithChildren(frames, child);
      // The recursive call may have erased any entry, so the old iterator is unusable; the search
      // resumes at the first key after the child's.
      frame = frames.lower_bound(child);
    } else {
      ++frame;
    }
  }
}

}  // namespace

bool TrackFrame(FrameTree& frames, const std::string& method, const nlohmann::json& params) {
  if (method == "Page.frameAttached") {
    frames[params.value("frameId", "")].parentId = params.value("parentFrameId", "");
  } else if (method == "Page.frameNavigated") {
    const nlohmann::json frame = params.value("frame", nlohmann::json::object());
    frames[frame.value("id", "")] = {frame.value("parentId", ""), frame.value("securityOrigin", "")};
  } else if (method == "Page.frameDetached") {
    ForgetWithChildren(frames, params.value("frameId", ""));
  } else {
    return false;
  }
  return true;
}

bool MadeByTrustedFrame(const FrameTree& frames, const std::string& mainFrameId, const nlohmann::json& params,
                        const std::function<bool(const std::string& host)>& trustedHost) {
  std::string frameId = params.value("frameId", "");
  // A Document request loads the frame's own next page, so its parent is judged instead: an iframe
  // being navigated inside a trusted page passes whatever origin the iframe had before.
  if (params.value("resourceType", "") == "Document") {
    if (frameId == mainFrameId) return true;
    const auto frame = frames.find(frameId);
    if (frame == frames.end()) return false;
    frameId = frame->second.parentId;
  }
  const auto frame = frames.find(frameId);
  if (frame == frames.end()) return false;
  const UrlParts origin = SplitUrl(frame->second.origin);
  return (origin.scheme == "https" || origin.scheme == "http") && trustedHost(origin.host);
}

}  // namespace chromium
