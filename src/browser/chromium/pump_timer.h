// A one-shot timer of the thread's message queue: its task runs inside the message pump once
// the delay has passed.
#pragma once

#include <chrono>
#include <string>

#include "platform/posix/sim.h"

namespace chromium {

class PumpTimer {
 public:
  explicit PumpTimer(platform::sim::Task onExpired);
  ~PumpTimer();
  PumpTimer(const PumpTimer&) = delete;
  PumpTimer& operator=(const PumpTimer&) = delete;

  void Start(std::chrono::milliseconds delay);  // (re)starts; a delay of 0 or less expires at once
  void Stop();
  bool running() const { return running_; }

 private:
  void OnExpired();

  platform::sim::Task onExpired_;
  int fd_ = -1;
  int source_ = 0;
  bool running_ = false;
};

// "8 seconds", "1 second", "250 ms": a limit as the author reads it.
std::string DurationText(std::chrono::milliseconds duration);

}  // namespace chromium
