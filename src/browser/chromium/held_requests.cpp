/*
 * Hands held requests back in bulk and tells when the next falls due. A request due exactly at
 * `now` counts as overdue, so calling TakeOverdue at the time EarliestDeadline gave takes at least
 * that one.
 */
#include "browser/chromium/held_requests.h"

#include <algorithm>

namespace chromium {

std::vector<HeldRequest> HeldRequests::TakeAll() {
  std::vector<HeldRequest> all;
  // held_ is empty afterwards, so the caller can hold requests again while it goes through the
  // list.
  all.swap(held_);
  return all;
}

std::vector<HeldRequest> HeldRequests::TakeOverdue(Clock::time_point now) {
  // Those still waiting move to the front; the stable partition keeps both groups in the order
  // they were held.
  const auto overdue = std::stable_partition(held_.begin(), held_.end(),
                                             [now](const HeldRequest& request) { return request.deadline > now; });
  std::vector<HeldRequest> taken(std::make_move_iterator(overdue), std::make_move_iterator(held_.end()));
  held_.erase(overdue, held_.end());
  return taken;
}

std::optional<Clock::time_point> HeldRequests::EarliestDeadline() const {
  if (held_.empty()) return std::nullopt;
  // A request held again keeps its old deadline, so the list need not be sorted and is searched
  // whole.
  return std::min_element(held_.begin(), held_.end(), [](const HeldRequest& a, const HeldRequest& b) {
           return a.deadline < b.deadline;
         })->deadline;
}

}  // namespace chromium
