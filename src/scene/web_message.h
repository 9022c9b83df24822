// The page-message handler of one scene.
#pragma once

#include <string>

#include "scene/registry.h"

namespace scene {

// A string message marks the scene ready when it is exactly "ready" and is written whole into
// the message variable; non-string messages and messages for a scene that is gone are ignored.
void OnWebMessage(SceneKey key, const std::u16string* text);

// Whether a page's message is the one that says its page has started.
bool IsReadyMessage(const std::u16string& text);

// Writes a text into the scene's message variable, when it has one.
void WriteMessageVariable(const SceneSlot& slot, const std::string& message);

}  // namespace scene
