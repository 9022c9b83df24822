// The wait before a script runs in a scene that has not said "ready" yet: the thread's messages
// are pumped for at most 1000 rounds, with a pause of 10 ms after each (the pumping itself is not
// counted). The wait ends early when the scene is removed or replaced, or when its page ends
// or its browser could not be made.
#pragma once

#include "scene/registry.h"

namespace scene {

void WaitUntilReady(SceneKey key);

// The pause between two rounds: platform::SleepMs unless replaced (nullptr restores it). Tests
// give their own, so that a wait takes no real time.
using ReadyWaitPause = void (*)(unsigned milliseconds);
void SetReadyWaitPause(ReadyWaitPause pause);

}  // namespace scene
