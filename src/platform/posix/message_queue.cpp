// The thread's message queue: posted tasks, readable or writable file descriptors and
// one-shot timers, dispatched by PumpMessages on the thread that pumps, as the Windows message
// queue is.
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <vector>

#include "platform/posix/sim.h"

namespace {

struct Source {
  int fd;
  short events;  // POLLIN or POLLOUT
  platform::sim::Task handler;
};

using Clock = std::chrono::steady_clock;

struct Queue {
  std::deque<platform::sim::Task> tasks;
  std::map<int, Source> sources;  // by id
  int nextSourceId = 1;
  std::map<platform::TimerCallback, Clock::time_point> timers;  // callback, when it is due
};

Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

int AddSource(int fd, short events, platform::sim::Task handler) {
  int id = TheQueue().nextSourceId++;
  TheQueue().sources[id] = {fd, events, std::move(handler)};
  return id;
}

// Turns the timers that are due into tasks; true when there was one.
bool QueueDueTimers() {
  const Clock::time_point now = Clock::now();
  bool any = false;
  auto& timers = TheQueue().timers;
  for (auto timer = timers.begin(); timer != timers.end();) {
    if (timer->second > now) {
      ++timer;
      continue;
    }
    TheQueue().tasks.push_back(timer->first);
    timer = timers.erase(timer);
    any = true;
  }
  return any;
}

// The timeout cut to the time until the next timer is due.
int UntilNextTimer(int timeoutMs) {
  for (const auto& [callback, due] : TheQueue().timers) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, timeoutMs));
  }
  return timeoutMs;
}

// Polls the sources; runs the handlers of those that are ready.
bool PollSources(int timeoutMs) {
  std::vector<pollfd> fds;
  std::vector<int> ids;
  for (auto& [id, source] : TheQueue().sources) {
    fds.push_back({source.fd, source.events, 0});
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
    platform::sim::Task handler = found->second.handler;  // a handler may remove its source
    handler();
    any = true;
  }
  return any;
}

}  // namespace

namespace platform {

void PumpMessages() {
  PollSources(0);
  QueueDueTimers();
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

void StartTimer(unsigned milliseconds, TimerCallback callback) {
  TheQueue().timers[callback] = Clock::now() + std::chrono::milliseconds(milliseconds);
}

void StopTimer(TimerCallback callback) { TheQueue().timers.erase(callback); }

namespace sim {

void PostTask(Task task) { TheQueue().tasks.push_back(std::move(task)); }

int AddReadSource(int fd, Task onReadable) { return AddSource(fd, POLLIN, std::move(onReadable)); }

int AddWriteSource(int fd, Task onWritable) { return AddSource(fd, POLLOUT, std::move(onWritable)); }

void RemoveSource(int id) { TheQueue().sources.erase(id); }

bool WaitForMessages(int timeoutMs) {
  if (!TheQueue().tasks.empty()) return true;
  const bool polled = PollSources(UntilNextTimer(timeoutMs));
  return QueueDueTimers() || polled || !TheQueue().tasks.empty();
}

}  // namespace sim
}  // namespace platform
