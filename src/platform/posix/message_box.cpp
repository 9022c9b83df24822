// Message boxes on Linux: printed to stderr and kept in a log that veyra-host and tests read.
#include <cstdio>
#include <mutex>

#include "platform/posix/sim.h"

namespace {

// `lock` guards `records`, which stay in the order the boxes were logged.
struct Log {
  std::mutex lock;
  std::vector<platform::sim::MessageRecord> records;
};

// Never deleted, so a message shown during static destruction still finds its log.
Log& TheLog() {
  static Log* log = new Log;
  return *log;
}

// The switch has no default; a value outside the three icons falls through to the empty name.
const char* IconName(platform::MessageIcon icon) {
  switch (icon) {
    case platform::MessageIcon::Error: return "error";
    case platform::MessageIcon::Warning: return "warning";
    case platform::MessageIcon::Information: return "information";
  }
  return "";
}

}  // namespace

namespace platform {

// A null text or title counts as empty. Printing comes before the lock is taken, so slow output
// doesn't hold up readers of the log.
void ShowMessage(Window owner, const char* text, const char* title, MessageIcon icon) {
  std::string body = text ? text : "";
  std::string caption = title ? title : "";
  std::fprintf(stderr, "[message box: %s, %s] %s\n", caption.c_str(), IconName(icon), body.c_str());
  std::lock_guard<std::mutex> guard(TheLog().lock);
  TheLog().records.push_back({owner, body, caption, icon});
}

namespace sim {

// The copy is made under the lock, so the caller can walk it while further messages arrive.
std::vector<MessageRecord> MessageLog() {
  std::lock_guard<std::mutex> guard(TheLog().lock);
  return TheLog().records;
}

void ClearMessageLog() {
  std::lock_guard<std::mutex> guard(TheLog().lock);
  TheLog().records.clear();
}

}  // namespace sim
}  // namespace platform
