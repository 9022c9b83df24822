// Veyra - Animation, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kRotate = 40;
inline constexpr int kStopRotate = 41;
inline constexpr int kStopAll = 42;
inline constexpr int kMoveTo = 43;
inline constexpr int kOrbit = 44;
inline constexpr int kBounce = 45;
inline constexpr int kFloat = 46;
inline constexpr int kCameraMoveTo = 47;
inline constexpr int kCameraOrbit = 48;
inline constexpr int kStopCameraAnim = 49;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kAnimationActions[] = {
    {kRotate, "VeyraRotate", "Rotate continuously",
     "Rotate",
     "Start continuous rotation animation. Speed values are degrees per frame on each axis. "
     "Example: (0, 1, 0) rotates 1 degree per frame around Y axis (spinning). Negative = opposite "
     "direction.",
     {Text("3D Object Name", "box1"),
      Number("Speed X (deg/frame)", "0", "0"),
      Number("Speed Y", "1", "1"),
      Number("Speed Z", "0", "0")},
     Calls("rotateAnim"),
     {"", "", kBox, "VeyraRotate Rectangle1 box1 0 1 0", kSettle, Picture::Drawn,
      {{"Speeds are degrees per drawn frame (speed 1 turns 60 degrees a second at 60 frames a "
        "second); a second VeyraRotate of the same object replaces the first.",
        "tests/page/animation.test.mjs: rotateAnim adds its degrees per frame; a second call "
        "replaces the first"}}}},
    {kStopRotate, "VeyraStopRotate", "Stop rotation",
     "Stop Rotate",
     "Stop rotation animation on a specific object. Object stays at current rotation angle.",
     {Text("3D Object Name", "box1")},
     Calls("stopAnim"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraRotate Rectangle1 box1 0 1 0",
      "VeyraStopRotate Rectangle1 box1", "", Picture::None}},
    {kStopAll, "VeyraStopAll", "Stop all animations",
     "Stop All Animations",
     "Stop ALL animations in the scene - rotations, movements, bounces, floats, camera animations. "
     "Nuclear option for resetting.",
     {},
     Runs("stopAllAnims()"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraRotate Rectangle1 box1 0 1 0",
      "VeyraStopAll Rectangle1", "", Picture::None}},
    {kMoveTo, "VeyraMoveTo", "Animate move to position",
     "Move To",
     "Smoothly animate object from current position to target X,Y,Z over Duration milliseconds. "
     "1000ms = 1 second. Object eases into and out of movement.",
     {Text("3D Object Name", "box1"),
      Number("Target X", "0", "0"),
      Number("Target Y", "0", "0"),
      Number("Target Z", "0", "0"),
      Number("Duration (ms)", "1000", "1000")},
     Calls("moveTo"),
     {"", "", kBox, "VeyraMoveTo Rectangle1 box1 2 0 0 500", "wait 1000", Picture::Drawn,
      {{"The move is linear, not eased: the object travels at constant speed on the straight "
        "line and stands exactly on the end point after Duration milliseconds.",
        "tests/page/animation.test.mjs: a 'move' is linear on the wall clock and ends exactly "
        "at the target"},
       {"A Duration of 0, empty or not a number takes 1000 ms.",
        "tests/page/animation.test.mjs: moveTo with duration \"${dur}\" takes 1000 ms"}}}},
    {kOrbit, "VeyraOrbit", "Orbit around point",
     "Orbit",
     "Object continuously orbits around a center point at specified radius. Speed is rotations per "
     "second. Positive = counter-clockwise, negative = clockwise.",
     {Text("3D Object Name", "box1"),
      Number("Center X", "0", "0"),
      Number("Center Y", "0", "0"),
      Number("Center Z", "0", "0"),
      Text("Radius", "2", "2"),
      Number("Speed", "1", "1")},
     Calls("orbitAnim"),
     {"", "", kBox, "VeyraOrbit Rectangle1 box1 0 0 0 2 1", kSettle, Picture::Drawn,
      {{"Speed is not rotations a second: each drawn frame advances the angle by 0.01 radian "
        "per unit of speed (speed 1 is about one turn in 10 seconds at 60 frames a second). "
        "The object starts on the circle at +X of the centre and takes the centre's height.",
        "tests/page/animation.test.mjs: orbit places the object on the circle from the first "
        "frame"}}}},
    {kBounce, "VeyraBounce", "Bounce animation",
     "Bounce",
     "Object bounces up and down continuously. Height is how high it bounces (in scene units). "
     "Speed controls bounce rate (higher = faster).",
     {Text("3D Object Name", "box1"),
      Text("Bounce Height", "1", "1"),
      Text("Speed", "2", "2")},
     Calls("bounceAnim"),
     {"", "", kBox, "VeyraBounce Rectangle1 box1 1 2", kSettle, Picture::Drawn}},
    {kFloat, "VeyraFloat", "Float up/down animation",
     "Float",
     "Object floats gently up and down (sine wave motion). Amount is maximum displacement. Speed "
     "controls how fast. Gentler than bounce.",
     {Text("3D Object Name", "box1"),
      Text("Float Amount", "0.5", "0.5"),
      Text("Speed", "1", "1")},
     Calls("floatAnim"),
     {"", "", kBox, "VeyraFloat Rectangle1 box1 0.5 1", kSettle, Picture::Drawn}},
    {kCameraMoveTo, "VeyraCameraMoveTo", "Animate camera to position",
     "Camera Move To",
     "Smoothly move camera to position over duration (milliseconds).",
     {Number("X", "0", "0"),
      Number("Y", "3", "3"),
      Number("Z", "6", "6"),
      Number("Duration (ms)", "1000", "1000")},
     Calls("cameraMoveTo"),
     {"", "", kBox, "VeyraCameraMoveTo Rectangle1 0 6 3 500", "wait 1000", Picture::Drawn}},
    {kCameraOrbit, "VeyraCameraOrbit", "Auto-orbit camera",
     "Camera Orbit",
     "Camera automatically orbits around target point at given speed.",
     {Number("Speed", "1", "1")},
     Calls("cameraOrbitAnim"),
     {"", "", kBoxAndBall, "VeyraCameraOrbit Rectangle1 1", kSettle, Picture::Drawn,
      {{"Speed is the angle step of each drawn frame, 0.01 radian per unit of speed (speed 1 "
        "is about one turn in 10 seconds at 60 frames a second), around the camera's target "
        "at its present distance.",
        "tests/page/animation.test.mjs: cameraOrbitAnim(1) from the start view: about (6.708, "
        "3, 0.067) after one frame"}}}},
    {kStopCameraAnim, "VeyraStopCameraAnim", "Stop camera animation",
     "Stop Camera Animation",
     "Stop camera animation (move or orbit).",
     {},
     Runs("stopCameraAnim()"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCameraOrbit Rectangle1 1",
      "VeyraStopCameraAnim Rectangle1", "", Picture::None}},
};
// clang-format on

inline constexpr Category kAnimationCategory{"Veyra - Animation", kAnimationActions};

}  // namespace catalogue::records
