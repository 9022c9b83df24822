// Veyra - Raycast, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// Describes two ray queries, one from a screen point and one from the centre of the view, and a
// command that turns an object towards a point. Both queries answer with the nearest object in a
// result variable and leave it empty when nothing is hit, so callers should test for empty text
// before splitting it.
inline constexpr int kRaycast = 145;
// The answer has two parts, name and distance, where kRaycast gives four: name, x, y and z. Code
// that splits one cannot be reused for the other.
inline constexpr int kRaycastCenter = 146;
// Takes coordinates, not the name of a target. The sphere in the example only marks the spot, so
// its position and the command must both say 2.5 1 0. The box is 1.5 deep but 0.3 wide and high,
// which makes its turn visible.
inline constexpr int kLookAt = 147;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kRaycastActions[] = {
    {kRaycast, "VeyraRaycast", "Raycast at screen position",
     "Raycast",
     "Cast ray at screen position. Returns object name and hit point (name,x,y,z) or empty if no "
     "hit.",
     {Number("Screen X (pixels)", "400", "400"),
      Number("Screen Y (pixels)", "300", "300"),
      Result("Result Variable", "[Hit]")},
     Calls("raycast"),
     {"name,x,y,z of the nearest object under that point of the scene (coordinates with "
      "three decimals, \"unknown\" for a part without a name of its own); empty when nothing is hit", "", kBox,
      "VeyraRaycast Rectangle1 160 100 [Hit]", "", Picture::None}},
    {kRaycastCenter, "VeyraRaycastCenter", "Raycast from camera center",
     "Raycast Center",
     "Cast ray from camera center (crosshair). Returns object name and distance.",
     {Result("Result Variable", "[Hit]")},
     Runs("raycastFromCamera()"),
     {"name,distance of the nearest object at the centre of the view (three "
      "decimals); empty when nothing is hit", "", kBox, "VeyraRaycastCenter Rectangle1 [Hit]", "", Picture::None}},
    {kLookAt, "VeyraLookAt", "Make object look at point",
     "Look At",
     "Make object look at a target point in 3D space.",
     {Text("3D Object Name", "enemy"),
      Number("Look At X", "0", "0"),
      Number("Look At Y", "0", "0"),
      Number("Look At Z", "0", "0")},
     Calls("lookAt"),
     {"", "", "VeyraCreateBox Rectangle1 enemy 0.3 0.3 1.5 ffff00\nVeyraCreateSphere Rectangle1 target 0.3 ff0000\n"
      "VeyraSetPosition Rectangle1 target 2.5 1 0", "VeyraLookAt Rectangle1 enemy 2.5 1 0", "", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kRaycastCategory{"Veyra - Raycast", kRaycastActions};

}  // namespace catalogue::records
