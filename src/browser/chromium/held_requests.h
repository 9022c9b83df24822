// Paused requests that wait for their frame's commit, each until its own deadline: a frame
// that never commits must not keep a request, and the page, waiting for ever.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace chromium {

using Clock = std::chrono::steady_clock;

inline constexpr std::chrono::seconds kHeldRequestTimeout{10};

struct HeldRequest {
  nlohmann::json params;  // of Fetch.requestPaused
  Clock::time_point deadline;
};

class HeldRequests {
 public:
  // Holds a request again after it was taken out: its deadline stays the one it first had.
  void Hold(HeldRequest request) { held_.push_back(std::move(request)); }
  std::vector<HeldRequest> TakeAll();
  std::vector<HeldRequest> TakeOverdue(Clock::time_point now);  // deadline at or before now
  std::optional<Clock::time_point> EarliestDeadline() const;
  bool empty() const { return held_.empty(); }

 private:
  std::vector<HeldRequest> held_;
};

}  // namespace chromium
