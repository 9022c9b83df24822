/*
 * Keeps the scene table and decides which scene a slot belongs to. A nonzero rectWindow marks a
 * slot as taken, and OccupySlot's generation count tells its successive scenes apart. Creation
 * takes a free index and then occupies it; later callbacks hold the key and test it with IsCurrent
 * before touching the slot.
 */
#include "scene/registry.h"

#include <cstring>

#include "base/ascii.h"
#include "hostlink/host_context.h"
#include "scene/cache_documents.h"
#include "scene/scene_api.h"
#include "scene/spare_page.h"

namespace scene {
namespace {

// The generation is left alone: resetting it could make an old key match a later scene.
void ClearSlot(SceneSlot& slot) {
  slot.rectWindow = 0;
  CopyName(slot.rectName, nullptr);
  slot.messageVar.clear();
  slot.ready = false;
  slot.pageServed = false;
  slot.ended = false;
  slot.sharesMapped = 0;
}

}  // namespace

SceneTable& Scenes() {
  static SceneTable* table = new SceneTable;  // never destroyed: the unload empties it
  return *table;
}

SceneKey KeyOf(int index) { return {index, Scenes()[index].generation}; }

bool IsCurrent(SceneKey key) {
  if (key.index < 0 || key.index >= kSceneSlotCount) return false;
  const SceneSlot& slot = Scenes()[key.index];
  return slot.rectWindow != 0 && slot.generation == key.generation;
}

void CopyName(char (&field)[kNameFieldBytes], const char* text) {
  std::memset(field, 0, sizeof field);
  // One byte less than the field, so the last zero from memset always ends the name.
  if (text) std::strncpy(field, text, kNameFieldBytes - 1);
}

// Names that agree in their first 63 bytes, ASCII case aside, find the same scene.
int FindScene(const char* rectName) {
  if (!rectName) return -1;
  // A slot keeps its name cut to the field: a longer name is looked up by the same cut.
  char wanted[kNameFieldBytes];
  CopyName(wanted, rectName);
  for (int i = 0; i < kSceneSlotCount; ++i) {
    const SceneSlot& slot = Scenes()[i];
    if (slot.rectWindow != 0 && base::EqualsIgnoringAsciiCase(slot.rectName, wanted)) return i;
  }
  return -1;
}

void DestroyScene(int index) {
  if (index < 0 || index >= kSceneSlotCount) return;
  SceneSlot& slot = Scenes()[index];
  if (!hostlink::Host().shutdown) {
    if (slot.controller) browser::Close(slot.controller.get());
    slot.controller.reset();
    slot.webView.reset();
  } else {
    // After the host's shutdown notice the browser is left alone: its objects live on.
    slot.controller.forget();
    slot.webView.forget();
  }
  ForgetDocument(index);
  ClearSlot(slot);
}

void ResetScenes() {
  ReleaseSparePage();
  for (int index = 0; index < kSceneSlotCount; ++index) ForgetDocument(index);
  for (SceneSlot& slot : Scenes()) {
    // Marked free before the references are released, so that IsCurrent already refuses the slot's
    // keys.
    slot.rectWindow = 0;
    slot.controller.reset();
    slot.webView.reset();
    ClearSlot(slot);
  }
}

int TakeFreeSlot() {
  for (int i = 0; i < kSceneSlotCount; ++i) {
    if (Scenes()[i].rectWindow == 0) return i;
  }
  return -1;
}

SceneKey OccupySlot(int index, const char* rectName, const char* messageVar, platform::Window window) {
  SceneSlot& slot = Scenes()[index];
  CopyName(slot.rectName, rectName);
  slot.messageVar = messageVar ? messageVar : "";
  slot.rectWindow = window;
  // A key taken at generation 5 stops matching once the slot is taken again as 6, even for the
  // same rectangle.
  ++slot.generation;
  return KeyOf(index);
}

}  // namespace scene
