// Veyra - Smooth Movement, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// Describes two kinds of lasting movement, by direction and towards a target, with a stop command
// for each, plus commands that clamp or read a position. A start command returns while the object
// goes on moving in later frames, so its example waits before the picture is taken. Direction
// movement takes its step from a shared speed setting, while target movement carries its own
// speed.
inline constexpr int kSmoothMove = 150;
// Ends movement by direction; target movement has its own stop command. The example's setup starts
// the movement first, so that there is something to stop.
inline constexpr int kSmoothStop = 151;
// Takes no object name, so it is not set per object. The value is the distance per drawn frame:
// 0.15 comes to 9 units per second at 60 frames per second, but 4.5 at 30. Diagonal movement uses
// 0.7 of it, here 0.105.
inline constexpr int kSmoothSpeed = 152;
// Only X and Z are given, so the command has no say over height. The order is target X, target Z,
// then speed: 2 -2 0.1 heads for x 2, z -2.
inline constexpr int kTargetMove = 153;
// The counterpart of kTargetMove, calling a different page function from kSmoothStop. Use the one
// that matches how the movement was started.
inline constexpr int kTargetStop = 154;
// The bounds come as minimum and maximum for X, then the same for Z. In the example the player
// stands at x 9, z 0 and the bounds are -2 to 2 on both axes, so x becomes 2 and z stays 0.
inline constexpr int kClampPos = 155;
// A missing object reads as "0", which looks like an object standing at x 0. A mistyped name
// therefore gives a plausible number and no error.
inline constexpr int kGetPosX = 156;
// Reads Z in the same way, also with three decimals and "0" for an unknown name. A script that
// needs both coordinates has to run both commands, and a moving object may have moved on between
// them.
inline constexpr int kGetPosZ = 157;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kSmoothMovementActions[] = {
    {kSmoothMove, "VeyraSmoothMove", "Start smooth movement",
     "Smooth Move",
     "Start smooth continuous movement. Direction: up, down, left, right, upleft, upright, "
     "downleft, downright.",
     {Text("3D Object Name", "player"),
      Text("Direction (up/down/left/right/forward/back)", "up")},
     Calls("setSmoothMove"),
     {"", "", kPlayer, "VeyraSmoothMove Rectangle1 player right", "wait 200", Picture::Drawn,
      {{"Directions are `up` (also `forward`, away from the viewer), `down` (also `back`), "
        "`left`, `right`, `upleft`, `upright`, `downleft` and `downright`, in any letter "
        "case; the object moves Smooth Speed units at every drawn frame, 0.7 of it "
        "diagonally, and turns to face its way.",
        "tests/page/animation.test.mjs: every direction steps by smoothSpeed (0.7 of it "
        "diagonally) and sets the rotation"}}}},
    {kSmoothStop, "VeyraSmoothStop", "Stop smooth movement",
     "Stop Smooth Move",
     "Stop smooth movement for object.",
     {Text("3D Object Name", "player")},
     Calls("stopSmoothMove"),
     {"", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraSmoothMove Rectangle1 player right",
      "VeyraSmoothStop Rectangle1 player", "", Picture::None}},
    {kSmoothSpeed, "VeyraSmoothSpeed", "Set smooth movement speed",
     "Set Move Speed",
     "Set smooth movement speed (default 0.15). Higher = faster.",
     {Number("Movement Speed", "0.15", "0.15")},
     Calls("setSmoothSpeed"),
     {"", "", kPlayer, "VeyraSmoothSpeed Rectangle1 0.05", "", Picture::None}},
    {kTargetMove, "VeyraTargetMove", "Move towards target XZ",
     "Target Move",
     "Move object smoothly towards target X,Z position at given speed.",
     {Text("3D Object Name", "player"),
      Number("Target X", "0", "0"),
      Number("Target Z", "0", "0"),
      Number("Move Speed", "0.1", "0.1")},
     Calls("setTargetMove"),
     {"", "", kPlayer, "VeyraTargetMove Rectangle1 player 2 -2 0.1", "wait 1000", Picture::Drawn}},
    {kTargetStop, "VeyraTargetStop", "Stop target movement",
     "Stop Target Move",
     "Stop target movement for object.",
     {Text("3D Object Name", "player")},
     Calls("stopTargetMove"),
     {"", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraTargetMove Rectangle1 player 2 -2 0.1",
      "VeyraTargetStop Rectangle1 player", "", Picture::None}},
    {kClampPos, "VeyraClampPos", "Clamp position to bounds",
     "Clamp Position",
     "Clamp object position within min/max X and Z bounds.",
     {Text("3D Object Name", "player"),
      Number("Min X Bound", "-6", "-6"),
      Number("Max X Bound", "6", "6"),
      Number("Min Z Bound", "-6", "-6"),
      Number("Max Z Bound", "6", "6")},
     Calls("clampPosition"),
     {"", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraSetPosition Rectangle1 player 9 0 0",
      "VeyraClampPos Rectangle1 player -2 2 -2 2", "", Picture::Drawn}},
    {kGetPosX, "VeyraGetPosX", "Get X position",
     "Get X Position",
     "Get current X position of object.",
     {Text("3D Object Name", "player"),
      Result("Result Variable", "[PosX]")},
     Calls("getPositionX"),
     {"the x position, three decimals; \"0\" when the name is not in the scene", "", kPlayer,
      "VeyraGetPosX Rectangle1 player [PosX]", "", Picture::None}},
    {kGetPosZ, "VeyraGetPosZ", "Get Z position",
     "Get Z Position",
     "Get current Z position of object.",
     {Text("3D Object Name", "player"),
      Result("Result Variable", "[PosZ]")},
     Calls("getPositionZ"),
     {"the z position, three decimals; \"0\" when the name is not in the scene", "", kPlayer,
      "VeyraGetPosZ Rectangle1 player [PosZ]", "", Picture::None}},
};
// clang-format on

inline constexpr Category kSmoothMovementCategory{"Veyra - Smooth Movement", kSmoothMovementActions};

}  // namespace catalogue::records
