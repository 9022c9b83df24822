// The table of live scenes: 16 slots keyed by rectangle name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "browser/browser_ref.h"

namespace scene {

constexpr int kSceneSlotCount = 16;
constexpr std::size_t kNameFieldBytes = 64;  // 63 characters and the terminator

struct SceneSlot {
  platform::Window rectWindow = 0;  // 0: the slot is free
  BrowserRef<browser::Controller> controller;
  BrowserRef<browser::WebView> webView;  // released before the controller at teardown
  char rectName[kNameFieldBytes] = {};
  std::string messageVar;  // whole, as the author named it
  bool ready = false;
  bool pageServed = false;
  bool ended = false;  // its page ended or its browser could not be made: nothing runs any more
  std::size_t sharesMapped = 0;  // how many network shares its browser has mapped (network_shares)
  std::uint32_t generation = 0;  // counts the times the slot was taken; never reset
};

using SceneTable = std::array<SceneSlot, kSceneSlotCount>;
SceneTable& Scenes();

// One taking of one slot. Completions and waits carry it, so that they reach only the scene
// they were started for, not a later scene in the same slot.
struct SceneKey {
  int index;
  std::uint32_t generation;
};
SceneKey KeyOf(int index);
bool IsCurrent(SceneKey key);  // the slot is live and still taken by the same scene

// Copies at most 63 bytes of text (null counts as empty) into a name field, zero-filled.
void CopyName(char (&field)[kNameFieldBytes], const char* text);

int TakeFreeSlot();  // lowest free index, or -1
SceneKey OccupySlot(int index, const char* rectName, const char* messageVar, platform::Window window);

}  // namespace scene
