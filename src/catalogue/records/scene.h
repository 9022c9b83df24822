// Veyra - Scene, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// Describes how a scene is created, removed and given a background colour. Creating and deleting
// are operations of their own, while the background goes through a page function like most other
// commands. Creation returns before the scene exists, so a script has to wait for "ready" before
// it relies on the scene, as the example does.
inline constexpr int kCreate = 1;
// Needs no fields beyond the Rectangle that holds the scene.
inline constexpr int kDelete = 2;
// The colour is written without a leading #, as in 203a4f. The example draws on top of the kBox
// setup.
inline constexpr int kBackground = 3;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kSceneActions[] = {
    {kCreate, "VeyraCreate", "Create 3D scene in Rectangle",
     "Create 3D Scene",
     "Create a 3D scene inside a Rectangle. Left-drag to orbit, scroll to zoom.",
     {ForOperation("Message Variable (optional)", "[SceneMsg]")},
     Operates(Operation::CreateScene),
     {"", "\"ready\" once the scene has started; from then on every message of the scene (clicks, "
      "keys, model loads, physics) is written into this variable", "", "VeyraCreate Rectangle1 [SceneMsg]",
      "waitfor [SceneMsg] ready 20000", Picture::None,
      {{"The scene is made after the action returns: \"ready\" arrives once the scene has drawn "
        "its first frame. The message variable keeps only the last message: every message "
        "replaces the one before.",
        "tests/page/core.test.mjs: \"ready\" is posted once, after the first frame has been "
        "drawn"}}}},
    {kDelete, "VeyraDelete", "Remove 3D scene",
     "Delete Scene",
     "Remove the 3D scene and free memory. Always call when leaving a page.",
     {},
     Operates(Operation::DeleteScene),
     {"", "", "", "VeyraDelete Rectangle1", "", Picture::None}},
    {kBackground, "VeyraBackground", "Set background color",
     "Set Background",
     "Change background color. Use hex without # (e.g. 1a1a2e, 000033, ffffff).",
     {Text("Background Color (hex)", "1a1a2e", "1a1a2e")},
     Calls("setBackground"),
     {"", "", kBox, "VeyraBackground Rectangle1 203a4f", "", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kSceneCategory{"Veyra - Scene", kSceneActions};

}  // namespace catalogue::records
