// One-shot timers as thread timers: the host's message loop dispatches their WM_TIMER.
#include <windows.h>

#include <map>

#include "platform/platform.h"

namespace platform {
namespace {

std::map<UINT_PTR, TimerCallback>& Timers() {
  static std::map<UINT_PTR, TimerCallback> timers;
  return timers;
}

UINT_PTR IdOf(TimerCallback callback) {
  for (const auto& [id, waiting] : Timers()) {
    if (waiting == callback) return id;
  }
  return 0;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = Timers().find(id);
  KillTimer(nullptr, id);
  if (found == Timers().end()) return;
  const TimerCallback callback = found->second;
  Timers().erase(found);
  callback();
}

}  // namespace

void StartTimer(unsigned milliseconds, TimerCallback callback) {
  // A thread timer's id is given by the system; passing a live one restarts that timer.
  const UINT_PTR id = SetTimer(nullptr, IdOf(callback), milliseconds, OnTimer);
  if (id != 0) Timers()[id] = callback;
}

void StopTimer(TimerCallback callback) {
  const UINT_PTR id = IdOf(callback);
  if (id == 0) return;
  KillTimer(nullptr, id);
  Timers().erase(id);
}

}  // namespace platform
