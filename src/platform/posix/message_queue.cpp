// The thread's message queue: posted tasks and readable file descriptors, dispatched by
// PumpMessages on the thread that pumps, as the Windows message queue is.
#include <poll.h>
#include <time.h>

#include <deque>
#include <map>
#include <vector>

#include "platform/posix/sim.h"

namespace {

struct Queue {
  std::deque<platform::sim::Task> tasks;
  std::map<int, std::pair<int, platform::sim::Task>> sources;  // id -> (fd, onReadable)
  int nextSourceId = 1;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

// Polls the read sources; runs the handlers of those that are readable.
bool PollSources(int timeoutMs) {
  std::vector<pollfd> fds;
  std::vector<int> ids;
  for (auto& [id, source] : TheQueue().sources) {
    fds.push_back({source.first, POLLIN, 0});
    ids.push_back(id);
  }
  if (fds.empty()) {
    if (timeoutMs > 0) {
      timespec pause{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
      nanosleep(&pause, nullptr);
    }
    return false;
  }
  if (poll(fds.data(), fds.size(), timeoutMs) <= 0) return false;
  bool any = false;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    auto found = TheQueue().sources.find(ids[i]);
    if (found == TheQueue().sources.end()) continue;
    platform::sim::Task handler = found->second.second;  // a handler may remove its source
    handler();
    any = true;
  }
  return any;
}

}  // namespace

namespace platform {

void PumpMessages() {
  PollSources(0);
  // Until none is left, as a PeekMessage loop: tasks posted while dispatching run too.
  while (!TheQueue().tasks.empty()) {
    sim::Task task = std::move(TheQueue().tasks.front());
    TheQueue().tasks.pop_front();
    task();
  }
}

void SleepMs(unsigned milliseconds) {
  timespec pause{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

namespace sim {

void PostTask(Task task) { TheQueue().tasks.push_back(std::move(task)); }

int AddReadSource(int fd, Task onReadable) {
  int id = TheQueue().nextSourceId++;
  TheQueue().sources[id] = {fd, std::move(onReadable)};
  return id;
}

void RemoveReadSource(int id) { TheQueue().sources.erase(id); }

bool WaitForMessages(int timeoutMs) {
  if (!TheQueue().tasks.empty()) return true;
  return PollSources(timeoutMs) || !TheQueue().tasks.empty();
}

}  // namespace sim
}  // namespace platform
