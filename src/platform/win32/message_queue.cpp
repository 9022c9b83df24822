// Tasks and one-shot timers as thread timers: WM_TIMER messages of the thread's queue, whose
// timer procedure any message loop that dispatches runs (the host's, a modal one, PumpMessages).
#include <windows.h>

#include <map>
#include <vector>

#include "base/no_throw.h"
#include "platform/platform.h"

namespace platform {
namespace {

struct WaitingTimer {
  TimerId id;
  Task onExpired;
};

// Never destroyed: a timer may still wait when the library's destructors run.
std::map<UINT_PTR, WaitingTimer>& Timers() {  // by the system's timer id
  static auto* timers = new std::map<UINT_PTR, WaitingTimer>;
  return *timers;
}

std::vector<Task>& Posted() {
  static auto* posted = new std::vector<Task>;
  return *posted;
}

TimerId nextTimerId = 1;
TimerId postedTimer = kNoTimer;  // runs the posted tasks

void CALLBACK OnTimer(HWND, UINT, UINT_PTR systemId, DWORD) {
  KillTimer(nullptr, systemId);
  auto found = Timers().find(systemId);
  if (found == Timers().end()) return;
  const Task task = std::move(found->second.onExpired);
  Timers().erase(found);
  base::NoThrow(task);  // no C++ exception unwinds into the system's dispatch
}

void RunPosted() {
  postedTimer = kNoTimer;
  std::vector<Task> tasks;
  tasks.swap(Posted());
  for (const Task& task : tasks) base::NoThrow(task);
}

}  // namespace

TimerId StartTimer(unsigned milliseconds, Task onExpired) {
  const UINT_PTR systemId = SetTimer(nullptr, 0, milliseconds, OnTimer);
  if (systemId == 0) return kNoTimer;
  TimerId id = nextTimerId++;
  if (id == kNoTimer) id = nextTimerId++;  // after the ids have gone round
  Timers()[systemId] = {id, std::move(onExpired)};
  return id;
}

void StopTimer(TimerId timer) {
  if (timer == kNoTimer) return;
  for (auto waiting = Timers().begin(); waiting != Timers().end(); ++waiting) {
    if (waiting->second.id != timer) continue;
    KillTimer(nullptr, waiting->first);
    Timers().erase(waiting);
    return;
  }
}

void PostTask(Task task) {
  Posted().push_back(std::move(task));
  if (postedTimer == kNoTimer) postedTimer = StartTimer(0, RunPosted);
}

}  // namespace platform
