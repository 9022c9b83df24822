// The Linux message queue behind platform.h's tasks, timers and descriptor watches: each runs
// from the pump only, in order, once; stopped or destroyed ones never run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/sim.h"

namespace {

using std::chrono::milliseconds;

// Callbacks append a name to ran_ or raise a counter, and the tests compare these after each
// explicit PumpMessages call, so both the order and the round in which something ran are visible.
// Since the queue outlives a single test, SetUp pumps once to drain it before anything is
// recorded. The tests go from posted tasks through timers by id and the owning Timer class to
// waiting and descriptor watches.
class PlatformMessageQueue : public ::testing::Test {
 protected:
  void SetUp() override { platform::PumpMessages(); }  // nothing left from another test
  std::vector<std::string> ran_;
};

TEST_F(PlatformMessageQueue, PostedTasksRunFromThePumpInOrderWithWhatTheyPost) {
  platform::PostTask([this] {
    ran_.push_back("first");
    platform::PostTask([this] { ran_.push_back("posted by first"); });
  });
  platform::PostTask([this] { ran_.push_back("second"); });
  EXPECT_TRUE(ran_.empty()) << "never from inside PostTask";
  // One pump also runs what its tasks post: the nested task joins the queue behind "second", so it
  // comes third in this same round.
  platform::PumpMessages();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "posted by first"}));
  platform::PumpMessages();
  EXPECT_EQ(ran_.size(), 3u) << "each runs once";
}

TEST_F(PlatformMessageQueue, DueTimerRunsOnceAndOneItStartsWaitsForTheNextRound) {
  // Unlike a posted task, a timer started by a running timer is held back even with a delay of 0:
  // the first pump gives only "due", and the next one adds the nested timer.
  platform::StartTimer(0, [this] {
    ran_.push_back("due");
    platform::StartTimer(0, [this] { ran_.push_back("started by due"); });
  });
  EXPECT_TRUE(ran_.empty()) << "never from inside StartTimer";
  platform::PumpMessages();
  EXPECT_EQ(ran_, std::vector<std::string>{"due"});
  ASSERT_TRUE(platform::sim::WaitForMessages(10000));
  platform::PumpMessages();
  EXPECT_EQ(ran_, (std::vector<std::string>{"due", "started by due"}));
}

TEST_F(PlatformMessageQueue, StoppedTimerNeverRunsAndAStaleIdStopsNoOther) {
  const platform::TimerId stopped = platform::StartTimer(0, [this] { ran_.push_back("stopped"); });
  const platform::TimerId ran = platform::StartTimer(0, [this] { ran_.push_back("ran"); });
  EXPECT_NE(stopped, platform::kNoTimer);
  EXPECT_NE(stopped, ran);
  platform::StopTimer(stopped);
  platform::PumpMessages();
  EXPECT_EQ(ran_, std::vector<std::string>{"ran"});

  platform::StartTimer(0, [this] { ran_.push_back("later"); });
  // The three ids are one stopped before it ran, one that has already run and the null id. If
  // "later" had been given a used id again, one of these calls would stop it.
  for (platform::TimerId stale : {stopped, ran, platform::kNoTimer}) platform::StopTimer(stale);
  platform::PumpMessages();
  EXPECT_EQ(ran_, (std::vector<std::string>{"ran", "later"}));
}

TEST_F(PlatformMessageQueue, OwnedTimerRestartsStopsAndMayDestroyItselfWhenItRuns) {
  const struct {
    const char* what;
    void (*change)(platform::Timer&);
    int runs;
    bool runningAfter;
  } changes[] = {
      {"left as started", [](platform::Timer&) {}, 1, false},
      {"restarted later", [](platform::Timer& timer) { timer.Start(milliseconds(60000)); }, 0, true},
      {"stopped", [](platform::Timer& timer) { timer.Stop(); }, 0, false},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    int runs = 0;
    platform::Timer timer([&runs] { ++runs; });
    timer.Start(milliseconds(0));
    EXPECT_TRUE(timer.running());
    // The change is made while the timer is already due but not yet pumped, so a restart or stop
    // must also withdraw a run that is waiting.
    change.change(timer);
    platform::PumpMessages();
    EXPECT_EQ(runs, change.runs);
    EXPECT_EQ(timer.running(), change.runningAfter);
  }

  int runs = 0;
  {
    // Leaves scope while due; a late run would write through the captured reference, so the
    // destructor has to cancel it.
    platform::Timer destroyed([&runs] { ++runs; });
    destroyed.Start(milliseconds(0));
  }
  std::unique_ptr<platform::Timer> selfDestroying;
  selfDestroying = std::make_unique<platform::Timer>([&] {
    // The callback destroys the Timer that is calling it and then still uses its captures, so the
    // callable must stay alive until it returns.
    selfDestroying.reset();
    ++runs;
  });
  // A negative delay counts as already due: the single pump below must run it.
  selfDestroying->Start(milliseconds(-5));
  platform::PumpMessages();
  EXPECT_EQ(runs, 1) << "the destroyed timer never runs; the one that ends itself runs once";
  EXPECT_EQ(selfDestroying, nullptr);
}

TEST_F(PlatformMessageQueue, WaitForMessagesEndsWhenATimerIsDue) {
  platform::StartTimer(20, [this] { ran_.push_back("due"); });
  const auto start = std::chrono::steady_clock::now();
  bool woken = false;
  // A wait may end without a message, so it is repeated until one reports true or 30 seconds have
  // passed.
  while (!woken && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    woken = platform::sim::WaitForMessages(60000);
  }
  // Only a hang is caught: a wait that ignored the timer would sit out its minute.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_TRUE(woken);
  platform::PumpMessages();
  EXPECT_EQ(ran_, std::vector<std::string>{"due"});
}

TEST_F(PlatformMessageQueue, WatchRunsWhileItsDescriptorIsReadyUntilRemoved) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int readable = 0;
  int writable = 0;
  platform::WatchId readWatch = platform::WatchReadable(fds[0], [&] { ++readable; });
  platform::WatchId writeWatch = 0;
  // The id is declared beforehand and captured by reference, so the handler reads the value
  // assigned here once it runs from the pump.
  writeWatch = platform::WatchWritable(fds[1], [&] {
    ++writable;
    platform::StopWatching(writeWatch);  // a handler may remove its own watch
  });
  platform::PumpMessages();
  EXPECT_EQ(readable, 0) << "nothing to read yet";
  EXPECT_EQ(writable, 1);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  platform::PumpMessages();
  // Nothing reads the byte, so each of the two pumps calls the handler again and readable goes
  // from 0 to 2.
  platform::PumpMessages();
  EXPECT_EQ(readable, 2) << "unread bytes keep the descriptor readable";
  EXPECT_EQ(writable, 1);
  platform::StopWatching(readWatch);
  platform::PumpMessages();
  EXPECT_EQ(readable, 2);
  // Both watches are gone by now; closing a watched descriptor would let a later open reuse its
  // number under the old watch.
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
