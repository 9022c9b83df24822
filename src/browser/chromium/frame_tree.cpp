/*
 * Keeps the live frames and a bounded memory of removed ones, and judges paused requests against
 * both. Track feeds the page's events to Attach and Remove. TrustOfRequest decides a document at
 * once from its address or Referer, and anything else from the origin of its frame, climbing
 * through blank frames to the one whose origin they take. A verdict can change as further events
 * are tracked, so an undecided request is worth asking about again.
 */
#include "browser/chromium/frame_tree.h"

#include <algorithm>

#include "base/ascii.h"
#include "browser/files/url_parts.h"

namespace chromium {

using browser_files::SplitUrl;
using browser_files::SameAddress;
using browser_files::UrlParts;

bool FrameTree::Track(const std::string& method, const nlohmann::json& params) {
  if (method == "Page.frameAttached") {
    const std::string id = params.value("frameId", "");
    if (!id.empty()) Attach(id, params.value("parentFrameId", ""));
  } else if (method == "Page.frameNavigated") {
    const nlohmann::json frame = params.value("frame", nlohmann::json::object());
    const std::string id = frame.value("id", "");
    // A commit also attaches, so a frame whose attach event was not seen gets its record here.
    // Under a removed parent there is no record, and the commit is dropped.
    if (Frame* committed = id.empty() ? nullptr : Attach(id, frame.value("parentId", ""))) {
      committed->origin = frame.value("securityOrigin", "");
      // CDP gives the frames of about:blank and about:srcdoc the origin "://".
      committed->inheritsOrigin = committed->origin == "://" && frame.value("url", "").rfind("about:", 0) == 0;
    }
  } else if (method == "Page.frameDetached") {
    const std::string id = params.value("frameId", "");
    if (!id.empty()) Remove(id);
  } else {
    return false;
  }
  return true;
}

const Frame* FrameTree::Find(const std::string& id) const {
  const auto frame = frames_.find(id);
  return frame == frames_.end() ? nullptr : &frame->second;
}

bool FrameTree::WasRemoved(const std::string& id) const { return removed_.count(id) != 0; }

Frame* FrameTree::Attach(const std::string& id, const std::string& parentId) {
  if (!parentId.empty() && WasRemoved(parentId)) {  // a late event of a removed subtree
    // Remembering the child too makes its own requests and later children refused, not left
    // undecided.
    RememberRemoved(id);
    return nullptr;
  }
  // The frame is live again. Its old entry in removalOrder_ stays behind, and RememberRemoved
  // tells it apart by number.
  removed_.erase(id);
  // An existing record is kept, so a repeated attach or a move to another parent does not lose the
  // committed origin.
  auto [entry, added] = frames_.try_emplace(id);
  Frame& frame = entry->second;
  if (!added && frame.parentId == parentId) return &frame;
  if (!added) Unlink(id, frame.parentId);
  frame.parentId = parentId;
  // A parent not seen yet gets an empty record, which leaves requests that depend on it undecided
  // until it commits. `frame` stays valid, as an unordered_map does not move its elements when it
  // grows.
  if (!parentId.empty() && parentId != id) frames_[parentId].children.push_back(id);
  return &frame;
}

void FrameTree::Unlink(const std::string& id, const std::string& parentId) {
  const auto parent = frames_.find(parentId);
  if (parent == frames_.end()) return;
  std::vector<std::string>& siblings = parent->second.children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
}

void FrameTree::Remove(const std::string& id) {
  const auto frame = frames_.find(id);
  if (frame == frames_.end()) {
    // Even an unknown frame is remembered, so that its late requests are refused.
    RememberRemoved(id);
    return;
  }
  // Only the top of the subtree needs unlinking; the parents of the others are removed along with
  // them.
  Unlink(id, frame->second.parentId);
  // Depth first over the removed subtree; each frame is taken out of the map as it is reached,
  // so a malformed parent cycle ends too.
  std::vector<std::string> pending = {id};
  while (!pending.empty()) {
    const std::string next = std::move(pending.back());
    pending.pop_back();
    const auto node = frames_.find(next);
    if (node == frames_.end()) continue;
    for (std::string& child : node->second.children) pending.push_back(std::move(child));
    frames_.erase(node);
    RememberRemoved(next);
  }
}

void FrameTree::RememberRemoved(const std::string& id) {
  // The number tells removals of one id apart. If a frame is removed as 1, attached again and
  // removed as 5, discarding the old entry 1 finds 5 in removed_ and leaves it alone.
  removed_[id] = ++removals_;
  removalOrder_.emplace_back(removals_, id);
  while (removalOrder_.size() > removedMemory_) {
    // These are references into the front entry, so it is popped only after their last use.
    const auto& [number, oldest] = removalOrder_.front();
    const auto entry = removed_.find(oldest);
    if (entry != removed_.end() && entry->second == number) removed_.erase(entry);
    removalOrder_.pop_front();
  }
}

namespace {

bool TrustedOrigin(const std::string& origin, const SceneTrust& scene) {
  const UrlParts parts = SplitUrl(origin);
  return (parts.scheme == "https" || parts.scheme == "http") && scene.trustedHost(parts.host);
}

// The Referer the browser put on a navigation: the address, or the origin, of the document
// that started it. Pages can leave it out, never name another origin.
std::string RefererOf(const nlohmann::json& params) {
  const nlohmann::json headers = params.value("request", nlohmann::json::object()).value("headers", nlohmann::json::object());
  for (const auto& [name, value] : headers.items()) {
    // Header names are case-insensitive in HTTP, so "referer" and "Referer" both count.
    if (base::LowerAscii(name) == "referer" && value.is_string()) return value.get<std::string>();
  }
  return {};
}

bool IsOwnNavigation(const SceneTrust& scene, const nlohmann::json& params) {
  const std::string url = params.value("request", nlohmann::json::object()).value("url", "");
  // Until the plug-in has navigated, no address is its own and each main frame document is
  // refused.
  return !scene.ownNavigation.empty() && SameAddress(url, scene.ownNavigation);
}

RequestTrust TrustOfDocument(const FrameTree& frames, const SceneTrust& scene, const std::string& frameId,
                             const nlohmann::json& params) {
  if (frameId == scene.mainFrameId)
    return IsOwnNavigation(scene, params) ? RequestTrust::kTrusted : RequestTrust::kRefused;
  // A frame not known yet is not held here, since the Referer can decide without its record.
  if (frames.WasRemoved(frameId)) return RequestTrust::kRefused;
  return TrustedOrigin(RefererOf(params), scene) ? RequestTrust::kTrusted : RequestTrust::kRefused;
}

// A subresource is judged by the origin of the frame that made it.
RequestTrust TrustOfSubresource(const FrameTree& frames, const SceneTrust& scene, std::string frameId) {
  // A chain without repeats ends within this many steps: with 3 live frames, the fourth step can
  // only meet a frame seen before.
  for (std::size_t step = 0; step <= frames.liveCount(); ++step) {
    const Frame* frame = frames.Find(frameId);
    if (!frame) return frames.WasRemoved(frameId) ? RequestTrust::kRefused : RequestTrust::kUndecided;
    // The frame exists but has not committed, so there is no origin to judge yet.
    if (frame->origin.empty()) return RequestTrust::kUndecided;
    if (!frame->inheritsOrigin) return TrustedOrigin(frame->origin, scene) ? RequestTrust::kTrusted : RequestTrust::kRefused;
    if (frame->parentId.empty()) return RequestTrust::kRefused;  // a blank main frame has no maker here
    frameId = frame->parentId;
  }
  return RequestTrust::kRefused;  // a parent cycle
}

}  // namespace

RequestTrust TrustOfRequest(const FrameTree& frames, const SceneTrust& scene, const nlohmann::json& params) {
  const std::string frameId = params.value("frameId", "");
  if (frameId.empty()) return RequestTrust::kRefused;  // made by no frame (a shared or service worker)
  if (params.value("resourceType", "") == "Document") return TrustOfDocument(frames, scene, frameId, params);
  // Only this path can answer kUndecided; documents are settled at once.
  return TrustOfSubresource(frames, scene, frameId);
}

bool IsForeignMainFrameDocument(const SceneTrust& scene, const nlohmann::json& params) {
  return params.value("resourceType", "") == "Document" && params.value("frameId", "") == scene.mainFrameId &&
         !IsOwnNavigation(scene, params);
}

}  // namespace chromium
