/*
 * Queues script completions and reports each as failed from a zero-delay timer, so that a callback
 * does not run inside the call that queued it.
 */
#include "browser/webview2/failed_scripts.h"

#include <vector>

#include "base/no_throw.h"
#include "platform/platform.h"

namespace webview2 {
namespace {

std::vector<browser::ScriptDone>& Waiting() {
  static std::vector<browser::ScriptDone> waiting;
  return waiting;
}

void DeliverFailures() {
  std::vector<browser::ScriptDone> failed;
  // Emptied before the callbacks run: one that queues another failure would otherwise grow the
  // vector under the loop.
  failed.swap(Waiting());
  for (const browser::ScriptDone& done : failed) {
    base::NoThrow([&] { done(false, std::u16string()); });
  }
}

}  // namespace

void ReportFailedScript(browser::ScriptDone done) {
  if (!done) return;
  Waiting().push_back(std::move(done));
  platform::StartTimer(0, DeliverFailures);
}

}  // namespace webview2
