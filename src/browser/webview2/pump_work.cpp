/*
 * Queues work and runs it from a zero-delay platform timer, in the order it was added.
 */
#include "browser/webview2/pump_work.h"

#include <vector>

#include "base/no_throw.h"
#include "platform/platform.h"

namespace webview2 {
namespace {

std::vector<std::function<void()>>& Waiting() {
  static auto* waiting = new std::vector<std::function<void()>>;
  return *waiting;
}

void RunWaiting() {
  std::vector<std::function<void()>> work;
  // Swapped out first, so work queued by a running item goes to a new list and cannot disturb this
  // loop.
  work.swap(Waiting());
  for (const std::function<void()>& each : work) base::NoThrow(each);
}

}  // namespace

void RunFromPump(std::function<void()> work) {
  Waiting().push_back(std::move(work));
  platform::StartTimer(0, RunWaiting);
}

}  // namespace webview2
