// The frames of a page target, each with its parent, its children and the origin it has
// committed, kept from the target's Page events; request serving asks it who made a request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chromium {

struct Frame {
  std::string parentId;               // empty for the main frame
  std::string origin;                 // the committed security origin ("https://host"); empty before the first commit
  bool inheritsOrigin = false;        // about:blank or about:srcdoc: the origin of the frame that made it
  std::vector<std::string> children;  // ids of the live frames whose parent this is
};

class FrameTree {
 public:
  // Removed frames are remembered so that their late requests are refused at once; only the
  // latest `removedMemory` of them, so that a page adding and removing frames costs no more as
  // it runs. A forgotten frame's request is held like one of an unknown frame, and times out.
  explicit FrameTree(std::size_t removedMemory = 1024) : removedMemory_(removedMemory) {}

  // Takes Page.frameAttached, Page.frameNavigated and Page.frameDetached into the tree; false
  // for any other event. A removed frame that attaches or commits again is live again.
  bool Track(const std::string& method, const nlohmann::json& params);

  const Frame* Find(const std::string& id) const;  // a live frame, or null
  bool WasRemoved(const std::string& id) const;    // among the removed frames remembered
  std::size_t liveCount() const { return frames_.size(); }
  std::size_t removedCount() const { return removed_.size(); }

 private:
  Frame* Attach(const std::string& id, const std::string& parentId);  // null under a removed parent
  void Remove(const std::string& id);  // with its descendants
  void Unlink(const std::string& id, const std::string& parentId);
  void RememberRemoved(const std::string& id);

  std::size_t removedMemory_;
  std::unordered_map<std::string, Frame> frames_;
  std::unordered_map<std::string, std::uint64_t> removed_;        // id -> number of its removal
  std::deque<std::pair<std::uint64_t, std::string>> removalOrder_;  // oldest first
  std::uint64_t removals_ = 0;
};

enum class RequestTrust {
  kTrusted,
  kRefused,
  // The frame that decides is not known yet or has not committed a document. A paused request
  // can overtake that frame's own events (they come from another process), so it waits for
  // them; every frame that makes requests commits, and a removed frame refuses.
  kUndecided,
};

// What a paused request is judged against: the scene's hosts and the plug-in's own navigation.
struct SceneTrust {
  std::string mainFrameId;
  std::string ownNavigation;  // the address the plug-in last sent the main frame to
  std::function<bool(const std::string& host)> trustedHost;
};

// Whether a paused request (Fetch.requestPaused params) may be answered by a scene host. A
// document for the main frame only at the address the plug-in navigated it to; a document for
// another frame when the frame that started the navigation is of a trusted http(s) origin (the
// browser names it in the Referer); anything else when the frame that made it has committed a
// trusted http(s) origin.
RequestTrust TrustOfRequest(const FrameTree& frames, const SceneTrust& scene, const nlohmann::json& params);

// Whether a paused request is a main frame document at another address than the plug-in's own
// navigation, wherever it goes (a site, a drive page, a link of the scene's own page): such a
// navigation is refused, so that the scene's top frame stays the plug-in's.
bool IsForeignMainFrameDocument(const SceneTrust& scene, const nlohmann::json& params);

}  // namespace chromium
