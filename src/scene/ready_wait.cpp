/*
 * Alternates message pumping and pauses until the scene is ready or lost, giving up after 10000 /
 * 10 rounds; the caller must check the outcome itself.
 */
#include "scene/ready_wait.h"

#include "platform/platform.h"

namespace scene {
namespace {

constexpr unsigned kReadyWaitMs = 10000;
constexpr unsigned kReadyStepMs = 10;

ReadyWaitPause& Pause() {
  static ReadyWaitPause pause = platform::SleepMs;
  return pause;
}

}  // namespace

void WaitUntilReady(SceneKey key) {
  for (unsigned elapsed = 0; elapsed < kReadyWaitMs; elapsed += kReadyStepMs) {
    platform::PumpMessages();
    // The key is tested first, since pumped messages may have freed the slot.
    if (!IsCurrent(key) || Scenes()[key.index].ready || Scenes()[key.index].ended) return;
    Pause()(kReadyStepMs);
  }
}

void SetReadyWaitPause(ReadyWaitPause pause) { Pause() = pause ? pause : platform::SleepMs; }

}  // namespace scene
