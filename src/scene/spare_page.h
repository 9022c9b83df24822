// The spare page: one browser with the ScenePage loaded and ready, made while the host is idle
// and parked under the host's main window, so that the next scene starts without waiting for a
// page of its own. Off when VEYRA_NO_SPARE_PAGE is set to anything but "0".
#pragma once

#include "platform/platform.h"
#include "scene/registry.h"

namespace scene {

// A scene said "ready": a spare is made once the host has been idle for a while after it, at
// the size of that scene's rectangle, which the next scene's most likely has too (a page
// resized when it is taken costs more than all the rest of the taking).
void ScheduleSparePage(platform::Window sizedLike);
// The host is busy: a spare that is due waits for the next idle stretch.
void PostponeSparePage();

// Gives the spare to the scene of a freshly taken slot; false when there is none and the scene
// must start a browser of its own. A spare still loading goes to the scene once it is ready.
bool TakeSparePage(SceneKey key, platform::Window window);

// Releases the spare, as the table's reset releases its scenes; or forgets it at process end.
void ReleaseSparePage();
void ForgetSparePage();

enum class SpareState { kNone, kLoading, kReady };  // kReady: loaded, parked, not yet taken
SpareState CurrentSpare();
// Whether the idle stretch after which a spare is made has begun and not yet ended; when it
// ends, a spare is made if one may be then.
bool SparePageDue();
browser::WebView* SpareWebView();  // the spare's browser object while it is not taken, or nullptr

}  // namespace scene
