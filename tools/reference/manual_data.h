// The data the manual page carries for its scripts, each as the JSON text of a
// <script type="application/json"> element.
#pragma once

#include <string>

#include "manual_sources.h"

namespace reference {

// What [PubDir] stands for in the manual: the folder of its publication, as the host names it.
inline constexpr char kManualPubDir[] = "C:\\Veyra Manual\\";

// veyra-actions: per action its id, name, slot count, the slots naming result variables, the
// scene operation it performs (or null) and its example's lines.
std::string ActionsJson();

// veyra-scene: the ScenePage as the plug-in embeds it, its library files by their path on the
// public hosts and the example files by name (base64), the hosts of the library manifest,
// [PubDir], and the message that says the scene is ready.
std::string SceneJson(const ManualSources& sources);

// A JSON text made safe inside a script element ("</" written "<\/").
std::string InScript(std::string json);

}  // namespace reference
