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

struct Watch {
  int fd;
  short events;  // POLLIN or POLLOUT
  platform::Task onReady;
};

using Clock = std::chrono::steady_clock;

struct WaitingTimer {
  Clock::time_point due;
  platform::Task onExpired;
};

struct Queue {
  std::deque<platform::Task> tasks;
  std::map<platform::WatchId, Watch> watches;
  platform::WatchId nextWatchId = 1;
  std::map<platform::TimerId, WaitingTimer> timers;  // by id, which grows with each start
  platform::TimerId nextTimerId = 1;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

platform::WatchId AddWatch(int fd, short events, platform::Task onReady) {
  const platform::WatchId id = TheQueue().nextWatchId++;
  TheQueue().watches[id] = {fd, events, std::move(onReady)};
  return id;
}

// The timer due earliest, no later than `by`, of those waiting.
std::map<platform::TimerId, WaitingTimer>::iterator FirstDue(Clock::time_point by) {
  auto& timers = TheQueue().timers;
  auto first = timers.end();
  for (auto timer = timers.begin(); timer != timers.end(); ++timer) {
    if (timer->second.due <= by && (first == timers.end() || timer->second.due < first->second.due)) first = timer;
  }
  return first;
}

// Runs the first task waiting; false when none waits.
bool RunNextTask() {
  auto& tasks = TheQueue().tasks;
  if (tasks.empty()) return false;
  const platform::Task task = std::move(tasks.front());
  tasks.pop_front();
  task();
  return true;
}

// Runs the timer due first by `by`; false when none is.
bool RunNextTimer(Clock::time_point by) {
  const auto due = FirstDue(by);
  if (due == TheQueue().timers.end()) return false;
  const platform::Task task = std::move(due->second.onExpired);
  TheQueue().timers.erase(due);
  task();
  return true;
}

// The timeout cut to the time until the next timer is due.
int UntilNextTimer(int timeoutMs) {
  for (const auto& [id, timer] : TheQueue().timers) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(timer.due - Clock::now()).count();
    timeoutMs = static_cast<int>(std::clamp<long long>(left, 0, timeoutMs));
  }
  return timeoutMs;
}

// Polls the watched descriptors; runs the handlers of those that are ready.
bool PollWatches(int timeoutMs) {
  std::vector<pollfd> fds;
  std::vector<platform::WatchId> ids;
  for (auto& [id, watch] : TheQueue().watches) {
    fds.push_back({watch.fd, watch.events, 0});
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
    auto found = TheQueue().watches.find(ids[i]);
    if (found == TheQueue().watches.end()) continue;
    const platform::Task onReady = found->second.onReady;  // a handler may remove its watch
    onReady();
    any = true;
  }
  return any;
}

}  // namespace

namespace platform {

void PumpMessages() {
  PollWatches(0);
  // Until none is left, as a PeekMessage loop: tasks posted while dispatching run too, and
  // timers due when the round began (one started meanwhile waits for the next round).
  const Clock::time_point roundStart = Clock::now();
  while (RunNextTask() || RunNextTimer(roundStart)) {
  }
}

void SleepMs(unsigned milliseconds) {
  timespec pause{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

void PostTask(Task task) { TheQueue().tasks.push_back(std::move(task)); }

TimerId StartTimer(unsigned milliseconds, Task onExpired) {
  TimerId id = TheQueue().nextTimerId++;
  if (id == kNoTimer) id = TheQueue().nextTimerId++;  // after the ids have gone round
  TheQueue().timers[id] = {Clock::now() + std::chrono::milliseconds(milliseconds), std::move(onExpired)};
  return id;
}

void StopTimer(TimerId timer) { TheQueue().timers.erase(timer); }

WatchId WatchReadable(int fd, Task onReady) { return AddWatch(fd, POLLIN, std::move(onReady)); }

WatchId WatchWritable(int fd, Task onReady) { return AddWatch(fd, POLLOUT, std::move(onReady)); }

void StopWatching(WatchId watch) { TheQueue().watches.erase(watch); }

namespace sim {

bool WaitForMessages(int timeoutMs) {
  if (!TheQueue().tasks.empty()) return true;
  const bool polled = PollWatches(UntilNextTimer(timeoutMs));
  return polled || !TheQueue().tasks.empty() || FirstDue(Clock::now()) != TheQueue().timers.end();
}

}  // namespace sim
}  // namespace platform
