// Veyra - Transform, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// The ids of this category are not one unbroken run: 20 to 24 are followed by 27 to 29, because
// textures.h holds 25 and 26. Filling the gap here would give two actions the same number.
inline constexpr int kSetPosition = 20;
// Angles are degrees, one for each axis; the example turns the box by 30 about X and 45 about Y
// and leaves Z at 0.
inline constexpr int kSetRotation = 21;
// The values are factors, so the neutral default is 1 and not 0 as for position and rotation. The
// example 2, 0.5, 1 doubles the width, halves the height and keeps the depth.
inline constexpr int kSetScale = 22;
// The colour is a text of hex digits without a leading #, as in the example's 00aaff.
inline constexpr int kSetColor = 23;
// Its example needs two objects, so it has a setup of its own in place of kBox: a red box and a
// green ball moved to Z -1.5. At opacity 0.4 the ball can show through the box, which a box alone
// could not demonstrate.
inline constexpr int kSetOpacity = 24;
// Moving the pivot does not turn the object by itself, so the example is followed by a rotation of
// 45 degrees about Z that makes the new centre visible. The dialog proposes -1 for Y, while the
// last value given for that parameter is 0.
inline constexpr int kSetPivot = 27;
// The record offers three angles but only X and Y of the pivot; kZero in its Calls entry stands in
// the place after them. The example turns the arm by -60 degrees about Z around the point 0, -1.
inline constexpr int kRotateAroundPivot = 28;
// The group gets a name of its own, given before the child's. The follow-up command rotates
// arm1Pivot and not arm1, since it is the group's rotation that carries the child along.
inline constexpr int kCreatePivotGroup = 29;

}  // namespace catalogue::ids

namespace catalogue::records {

// Setup shared by the three pivot examples, which all address arm1. The box is 2 high and turns
// about its middle by default, so its lower end lies 2 / 2 = 1 below the centre; that is where the
// -1 in those examples comes from. A different height here would need a different pivot there.
inline constexpr char kArm[] = "VeyraCreateBox Rectangle1 arm1 0.3 2 0.3 ffaa00";

// clang-format off
inline constexpr ActionRecord kTransformActions[] = {
    {kSetPosition, "VeyraSetPosition", "Set position",
     "Set Position",
     "Set absolute position of a 3D object. X = left(-) / right(+). Y = down(-) / up(+). Z = "
     "forward(-) / backward(+). Example: (0, 2, 5) places object 2 units up and 5 units back.",
     {Text("3D Object Name", "box1"),
      Number("X", "0", "0"),
      Number("Y", "0", "0"),
      Number("Z", "0", "0")},
     Calls("setPosition"),
     {"", "", kBox, "VeyraSetPosition Rectangle1 box1 1 0.5 0", "", Picture::Drawn}},
    {kSetRotation, "VeyraSetRotation", "Set rotation (degrees)",
     "Set Rotation",
     "Set rotation of a 3D object in degrees. X = pitch (tilt forward/back). Y = yaw (turn "
     "left/right). Z = roll (tilt sideways). Example: (0, 90, 0) turns object 90 degrees right.",
     {Text("3D Object Name", "box1"),
      Number("X (degrees)", "0", "0"),
      Number("Y (degrees)", "0", "0"),
      Number("Z (degrees)", "0", "0")},
     Calls("setRotation"),
     {"", "", kBox, "VeyraSetRotation Rectangle1 box1 30 45 0", "", Picture::Drawn}},
    {kSetScale, "VeyraSetScale", "Set scale",
     "Set Scale",
     "Scale/resize a 3D object. Values are multipliers: 1=normal size, 2=double, 0.5=half. Can "
     "scale each axis independently. Example: (2, 1, 2) makes object twice as wide and deep but "
     "same height.",
     {Text("3D Object Name", "box1"),
      Number("Scale X", "1", "1"),
      Number("Scale Y", "1", "1"),
      Number("Scale Z", "1", "1")},
     Calls("setScale"),
     {"", "", kBox, "VeyraSetScale Rectangle1 box1 2 0.5 1", "", Picture::Drawn}},
    {kSetColor, "VeyraSetColor", "Set color",
     "Set Color",
     "Change the color of a 3D object. Use hexadecimal color without #. Common colors: ff0000=red, "
     "00ff00=green, 0000ff=blue, ffff00=yellow, ff00ff=magenta, 00ffff=cyan, ffffff=white, "
     "000000=black.",
     {Text("3D Object Name", "box1"),
      Text("Color (hex)", "ffffff", "ffffff")},
     Calls("setColor"),
     {"", "", kBox, "VeyraSetColor Rectangle1 box1 00aaff", "", Picture::Drawn}},
    {kSetOpacity, "VeyraSetOpacity", "Set opacity (0-1)",
     "Set Opacity",
     "Set transparency/opacity of a 3D object. 0 = completely invisible/transparent. 0.5 = 50% "
     "see-through. 1 = fully solid/opaque. Values between 0-1.",
     {Text("3D Object Name", "box1"),
      Text("Opacity (0-1)", "1", "1")},
     Calls("setOpacity"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCreateSphere Rectangle1 ball 0.6 00ff00\n"
      "VeyraSetPosition Rectangle1 ball 0 0 -1.5", "VeyraSetOpacity Rectangle1 box1 0.4", "", Picture::Drawn}},
    {kSetPivot, "VeyraSetPivot", "Set pivot/origin offset",
     "Set Pivot",
     "Offset the pivot point (rotation center) of a 3D object. By default objects rotate around "
     "their center. Use (0, -1, 0) on a height-2 box to rotate from bottom instead of middle. "
     "Apply immediately after creating object.",
     {Text("3D Object Name", "arm1"),
      Number("Pivot X", "0", "0"),
      Number("Pivot Y", "-1", "0"),
      Number("Pivot Z", "0", "0")},
     Calls("setPivot"),
     {"", "", kArm, "VeyraSetPivot Rectangle1 arm1 0 -1 0", "VeyraSetRotation Rectangle1 arm1 0 0 45",
      Picture::Drawn}},
    {kRotateAroundPivot, "VeyraRotateAroundPivot", "Rotate around pivot point",
     "Rotate Around Pivot",
     "Rotate an object around an external point (not its center). Specify rotation angles in "
     "degrees and the pivot point coordinates. Perfect for robot arms, doors on hinges, orbiting "
     "objects.",
     {Text("3D Object Name", "arm1"),
      Number("Rotate X (deg)", "0", "0"),
      Number("Rotate Y (deg)", "0", "0"),
      Number("Rotate Z (deg)", "0", "0"),
      Number("Pivot X", "0", "0"),
      Number("Pivot Y", "0", "0")},
     Calls("rotateAroundPivot", {kZero}),
     {"", "", kArm, "VeyraRotateAroundPivot Rectangle1 arm1 0 0 -60 0 -1", "", Picture::Drawn}},
    {kCreatePivotGroup, "VeyraCreatePivotGroup", "Create pivot group for object",
     "Create Pivot Group",
     "Create a pivot group - a container that rotates around a custom point. Child objects "
     "attached to it rotate with the group. Use for articulated systems like robot arms, crane "
     "booms.",
     {Text("Pivot Group Name", "arm1Pivot"),
      Text("Child 3D Object", "arm1"),
      Number("Pivot X", "0", "0"),
      Number("Pivot Y", "0", "0"),
      Number("Pivot Z", "0", "0")},
     Calls("createPivotGroup"),
     {"", "", kArm, "VeyraCreatePivotGroup Rectangle1 arm1Pivot arm1 0 -1 0",
      "VeyraSetRotation Rectangle1 arm1Pivot 0 0 30", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kTransformCategory{"Veyra - Transform", kTransformActions};

}  // namespace catalogue::records
