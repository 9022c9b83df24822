/*
 * Runs a task once after a delay by watching a timerfd in the message pump. The descriptor and its
 * source are made at the first Start and reused until destruction. If either creating or arming
 * the timer fails, running() stays or becomes false, which is how a caller can tell.
 */
#include "browser/chromium/pump_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace chromium {

PumpTimer::PumpTimer(platform::sim::Task onExpired) : onExpired_(std::move(onExpired)) {}

PumpTimer::~PumpTimer() {
  if (source_) platform::sim::RemoveSource(source_);
  if (fd_ >= 0) close(fd_);
}

void PumpTimer::Start(std::chrono::milliseconds delay) {
  if (fd_ < 0) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    source_ = platform::sim::AddReadSource(fd_, [this] { OnExpired(); });
  }
  // A zero expiry would disarm the timer: the shortest delay is a nanosecond.
  const long long ms = delay.count() > 0 ? delay.count() : 0;
  itimerspec due{};
  due.it_value.tv_sec = static_cast<time_t>(ms / 1000);
  // A delay of 1500 ms becomes 1 second and 500000000 nanoseconds.
  due.it_value.tv_nsec = ms > 0 ? static_cast<long>(ms % 1000) * 1000000L : 1;
  running_ = timerfd_settime(fd_, 0, &due, nullptr) == 0;
}

void PumpTimer::Stop() {
  if (!running_) return;
  const itimerspec disarmed{};
  timerfd_settime(fd_, 0, &disarmed, nullptr);
  // Takes away an expiry that has already happened, so the source does not stay readable for a
  // stopped timer.
  std::uint64_t expirations = 0;
  (void)!read(fd_, &expirations, sizeof expirations);
  running_ = false;
}

void PumpTimer::OnExpired() {
  std::uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;  // restarted meanwhile
  running_ = false;
  const platform::sim::Task task = onExpired_;  // the task may destroy this timer
  task();
}

std::string DurationText(std::chrono::milliseconds duration) {
  const long long ms = duration.count();
  // 1500 stays "1500 ms", while 8000 becomes "8 seconds".
  if (ms % 1000 != 0) return std::to_string(ms) + " ms";
  return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

}  // namespace chromium
