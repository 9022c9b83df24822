// One-shot timers of the Linux message queue: run once from the pump when due, moved by a
// restart, gone when stopped, and waited for by WaitForMessages.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/platform.h"
#include "platform/posix/sim.h"

namespace {

int& Runs() {
  static int runs = 0;
  return runs;
}
void CountRun() { ++Runs(); }

class PlatformTimers : public ::testing::Test {
 protected:
  void SetUp() override { Runs() = 0; }
  void TearDown() override { platform::StopTimer(CountRun); }
};

TEST_F(PlatformTimers, DueTimerRunsOnceFromThePump) {
  platform::StartTimer(0, CountRun);
  EXPECT_EQ(Runs(), 0) << "never from inside StartTimer";
  platform::PumpMessages();
  EXPECT_EQ(Runs(), 1);
  platform::PumpMessages();
  EXPECT_EQ(Runs(), 1);
}

TEST_F(PlatformTimers, RestartMovesTheTimeAndStopRemovesIt) {
  const struct {
    const char* what;
    void (*change)();
  } changes[] = {
      {"restarted later", [] { platform::StartTimer(60000, CountRun); }},
      {"stopped", [] { platform::StopTimer(CountRun); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    Runs() = 0;
    platform::StartTimer(0, CountRun);
    change.change();
    platform::PumpMessages();
    EXPECT_EQ(Runs(), 0);
    platform::StopTimer(CountRun);
  }
}

TEST_F(PlatformTimers, WaitForMessagesEndsWhenATimerIsDue) {
  platform::StartTimer(20, CountRun);
  const auto start = std::chrono::steady_clock::now();
  bool woken = false;
  while (!woken && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    woken = platform::sim::WaitForMessages(60000);
  }
  // Only a hang is caught: a wait that ignored the timer would sit out its minute.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_TRUE(woken);
  platform::PumpMessages();
  EXPECT_EQ(Runs(), 1);
}

}  // namespace
