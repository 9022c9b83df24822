#include "browser/chromium/frame_tree.h"

#include "browser/chromium/url_parts.h"

namespace chromium {
namespace {

void MarkDetachedWithChildren(FrameTree& frames, const std::string& id) {
  frames[id].detached = true;
  for (auto& [childId, child] : frames) {
    if (child.parentId == id && !child.detached) MarkDetachedWithChildren(frames, childId);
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
    MarkDetachedWithChildren(frames, params.value("frameId", ""));
  } else {
    return false;
  }
  return true;
}

RequestTrust TrustOfRequest(const FrameTree& frames, const std::string& mainFrameId, const nlohmann::json& params,
                            const std::function<bool(const std::string& host)>& trustedHost) {
  std::string frameId = params.value("frameId", "");
  if (frameId.empty()) return RequestTrust::kRefused;  // made by no frame (a shared or service worker)
  if (params.value("resourceType", "") == "Document") {
    if (frameId == mainFrameId) return RequestTrust::kTrusted;
    const auto frame = frames.find(frameId);
    if (frame == frames.end()) return RequestTrust::kUndecided;
    if (frame->second.detached) return RequestTrust::kRefused;
    frameId = frame->second.parentId;
  }
  const auto frame = frames.find(frameId);
  if (frame == frames.end()) return RequestTrust::kUndecided;
  if (frame->second.detached) return RequestTrust::kRefused;
  if (frame->second.origin.empty()) return RequestTrust::kUndecided;
  const UrlParts origin = SplitUrl(frame->second.origin);
  const bool trusted = (origin.scheme == "https" || origin.scheme == "http") && trustedHost(origin.host);
  return trusted ? RequestTrust::kTrusted : RequestTrust::kRefused;
}

}  // namespace chromium
