// Veyra - Parenting, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"

namespace catalogue::ids {

// Describes the commands that hang one object under another, release it, and read the resulting
// tree. Attaching and detaching change the scene and are shown with a picture, while the two
// queries give back text in a result variable. The detach and query examples start from one shared
// setup in which the weapon already hangs under the player.
inline constexpr int kAttachTo = 140;
// The example moves the player to x -1.5 after the detach. The weapon should stay where it was,
// which is what shows that the link is gone.
inline constexpr int kDetach = 141;
// An empty answer means that the object hangs directly in the scene. After kParented, asking for
// the weapon gives player.
inline constexpr int kGetParent = 142;
// Lists descendants at any depth, not just direct children. The names are joined by a bare comma,
// so a name that itself holds a comma cannot be told apart from two names.
inline constexpr int kGetChildren = 143;

}  // namespace catalogue::ids

namespace catalogue::records {

// The four literals join into one string, and each line but the last needs its \n, or two commands
// would run together. The first three lines repeat the setup written out in the kAttachTo record,
// where attaching is the command being shown, so change both together.
inline constexpr char kParented[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateCone Rectangle1 weapon 0.2 1 ffff00\n"
    "VeyraSetPosition Rectangle1 weapon 0.8 0 0\n"
    "VeyraAttachTo Rectangle1 weapon player";

// clang-format off
inline constexpr ActionRecord kParentingActions[] = {
    {kAttachTo, "VeyraAttachTo", "Attach child to parent",
     "Attach To Parent",
     "Attach child object to parent. Child moves/rotates with parent. Good for weapons, "
     "accessories.",
     {Text("Child 3D Object", "weapon"),
      Text("Parent 3D Object", "player")},
     Calls("attachTo"),
     {"", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraCreateCone Rectangle1 weapon 0.2 1 ffff00\n"
      "VeyraSetPosition Rectangle1 weapon 0.8 0 0", "VeyraAttachTo Rectangle1 weapon player",
      "VeyraSetRotation Rectangle1 player 0 0 30", Picture::Drawn}},
    {kDetach, "VeyraDetach", "Detach from parent",
     "Detach",
     "Detach object from parent. Returns to world space keeping current position.",
     {Text("3D Object to Detach", "weapon")},
     Calls("detach"),
     {"", "", kParented, "VeyraDetach Rectangle1 weapon", "VeyraSetPosition Rectangle1 player -1.5 0 0",
      Picture::Drawn}},
    {kGetParent, "VeyraGetParent", "Get parent object name",
     "Get Parent",
     "Get the name of an object's parent. Returns empty if no parent.",
     {Text("3D Object Name", "weapon"),
      Result("Result Variable", "[ParentName]")},
     Calls("getParent"),
     {"the parent object's name; empty when the object hangs directly in the scene", "", kParented,
      "VeyraGetParent Rectangle1 weapon [ParentName]", "", Picture::None}},
    {kGetChildren, "VeyraGetChildren", "Get child objects",
     "Get Children",
     "Get comma-separated list of all children attached to an object.",
     {Text("Parent 3D Object", "player"),
      Result("Result Variable", "[Children]")},
     Calls("getChildren"),
     {"the names of every object below it, at any depth, joined by \",\"; empty when "
      "none", "", kParented, "VeyraGetChildren Rectangle1 player [Children]", "", Picture::None}},
};
// clang-format on

inline constexpr Category kParentingCategory{"Veyra - Parenting", kParentingActions};

}  // namespace catalogue::records
