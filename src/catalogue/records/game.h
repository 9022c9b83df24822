// Veyra - Game, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kEnableKeyboard = 100;
inline constexpr int kIsKeyDown = 101;
inline constexpr int kGetKeysDown = 102;
inline constexpr int kMoveObject = 103;
inline constexpr int kCheckCollision = 104;
inline constexpr int kCheckCollisionRadius = 105;
inline constexpr int kSetGroup = 106;
inline constexpr int kRemoveFromGroup = 107;
inline constexpr int kCheckGroupCollision = 108;
inline constexpr int kGetGroup = 109;
inline constexpr int kCloneObject = 110;
inline constexpr int kObjectExists = 111;
inline constexpr int kCountGroup = 112;

}  // namespace catalogue::ids

namespace catalogue::records {

inline constexpr char kPlayerAndEnemy[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateSphere Rectangle1 enemy 0.5 ff3333\n"
    "VeyraSetPosition Rectangle1 enemy 0.8 0 0";
inline constexpr char kGroup[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateSphere Rectangle1 enemy1 0.5 ff3333\n"
    "VeyraCreateSphere Rectangle1 enemy2 0.5 ff3333\n"
    "VeyraSetPosition Rectangle1 enemy1 0.8 0 0\n"
    "VeyraSetPosition Rectangle1 enemy2 -3 0 0\n"
    "VeyraSetGroup Rectangle1 enemy1 enemies\n"
    "VeyraSetGroup Rectangle1 enemy2 enemies";

// clang-format off
inline constexpr ActionRecord kGameActions[] = {
    {kEnableKeyboard, "VeyraEnableKeyboard", "Enable keyboard input",
     "Enable Keyboard",
     "Enable keyboard input. Keys sent to message variable as keydown:Code:Key.",
     {StrictSwitch("Enable (True/False)", "True")},
     Calls("enableKeyboard"),
     {"", "\"keydown:<code>:<key>\" when a key goes down (once while it is held) and "
      "\"keyup:<code>:<key>\" when it is released, such as keydown:ArrowLeft:ArrowLeft", "",
      "VeyraEnableKeyboard Rectangle1 True", "", Picture::None,
      {{"`true`, `1` and `yes` in any letter case switch the keyboard on; any other text "
        "switches it off.",
        "tests/e2e/actions/game.vhs: VeyraEnableKeyboard Rectangle1 TRUE"}}}},
    {kIsKeyDown, "VeyraIsKeyDown", "Check if key is pressed",
     "Is Key Down",
     "Check if a specific key is currently pressed. Key codes: ArrowLeft, ArrowRight, ArrowUp, "
     "ArrowDown, Space, KeyA-KeyZ.",
     {Text("Key Code (e.g. ArrowLeft, KeyA, Space)", "ArrowLeft"),
      Ignored("Object to check", "", kText),
      Result("Result Variable", "[KeyDown]")},
     Calls("isKeyDown"),
     {"true or false", "", "VeyraEnableKeyboard Rectangle1 True",
      "VeyraIsKeyDown Rectangle1 ArrowLeft \"\" [KeyDown]", "", Picture::None}},
    {kGetKeysDown, "VeyraGetKeysDown", "Get all pressed keys",
     "Get Keys Down",
     "Get comma-separated list of all currently pressed keys.",
     {Result("Result Variable", "[KeysDown]")},
     Runs("getKeysDown()"),
     {"the held keys joined by \",\", each by its code and by its key in lower case "
      "(such as KeyA,a); empty when none is held", "", "VeyraEnableKeyboard Rectangle1 True",
      "VeyraGetKeysDown Rectangle1 [KeysDown]", "", Picture::None}},
    {kMoveObject, "VeyraMoveObject", "Move object by delta",
     "Move Object",
     "Move object by delta values (relative movement, not absolute position).",
     {Text("3D Object Name", "player"),
      Number("Delta X", "0", "0"),
      Number("Delta Y", "0", "0"),
      Number("Delta Z", "0", "0")},
     Calls("moveObject"),
     {"", "", kPlayer, "VeyraMoveObject Rectangle1 player 1 0 -1", "", Picture::Drawn}},
    {kCheckCollision, "VeyraCheckCollision", "Check collision between two objects",
     "Check Collision",
     "Check if two objects are colliding (bounding box intersection). Returns true/false.",
     {Text("Object 1", "player"),
      Text("Object 2", "enemy"),
      Result("Result Variable", "[Collision]")},
     Calls("checkCollision"),
     {"true when the two objects' bounding boxes overlap or touch, else false", "", kPlayerAndEnemy,
      "VeyraCheckCollision Rectangle1 player enemy [Collision]", "", Picture::None}},
    {kCheckCollisionRadius, "VeyraCheckCollisionRadius", "Check collision by distance",
     "Check Collision Radius",
     "Check if two objects are within a certain distance. Good for sphere collisions.",
     {Text("Object 1", "player"),
      Text("Object 2", "enemy"),
      Number("Collision Radius", "1", "1"),
      Result("Result Variable", "[Collision]")},
     Calls("checkCollisionRadius"),
     {"true when the objects' positions are at most the radius apart, else false", "", kPlayerAndEnemy,
      "VeyraCheckCollisionRadius Rectangle1 player enemy 1 [Collision]", "", Picture::None}},
    {kSetGroup, "VeyraSetGroup", "Add object to collision group",
     "Set Group",
     "Add object to a named collision group (e.g. 'enemies', 'bullets').",
     {Text("3D Object Name", "enemy1"),
      Text("Group Name", "enemies")},
     Calls("setGroup"),
     {"", "", kPlayerAndEnemy, "VeyraSetGroup Rectangle1 enemy enemies", "", Picture::None}},
    {kRemoveFromGroup, "VeyraRemoveFromGroup", "Remove object from group",
     "Remove From Group",
     "Remove object from a collision group.",
     {Text("3D Object Name", "enemy1"),
      Text("Group Name", "enemies")},
     Calls("removeFromGroup"),
     {"", "", kGroup, "VeyraRemoveFromGroup Rectangle1 enemy2 enemies", "", Picture::None}},
    {kCheckGroupCollision, "VeyraCheckGroupCollision", "Check collision with group",
     "Check Group Collision",
     "Check collision between one object and all objects in a group. Returns comma-separated list "
     "of hits.",
     {Text("3D Object Name", "player"),
      Text("Group Name", "enemies"),
      Result("Result Variable (hit list)", "[Hits]")},
     Calls("checkGroupCollision"),
     {"the names of the group's objects whose bounding boxes touch the object's, "
      "joined by \",\"; empty when none does", "", kGroup,
      "VeyraCheckGroupCollision Rectangle1 player enemies [Hits]", "", Picture::None}},
    {kGetGroup, "VeyraGetGroup", "Get objects in group",
     "Get Group",
     "Get comma-separated list of all objects in a group.",
     {Text("Group Name", "enemies"),
      Result("Result Variable", "[Objects]")},
     Calls("getGroup"),
     {"the group's object names joined by \",\"; empty for an empty or unknown group", "", kGroup,
      "VeyraGetGroup Rectangle1 enemies [Objects]", "", Picture::None}},
    {kCloneObject, "VeyraCloneObject", "Clone/duplicate object",
     "Clone Object",
     "Clone/duplicate an object at a new position with a new name.",
     {Text("Source Object", "enemy"),
      Text("New Object Name", "enemy2", "clone", kNumber),
      Number("X", "0", "0"),
      Number("Y", "0", "0"),
      Text("Z", "0", "0")},
     Calls("cloneObject"),
     {"", "", kPlayerAndEnemy, "VeyraCloneObject Rectangle1 enemy enemy2 -1.5 0 0", "", Picture::Drawn}},
    {kObjectExists, "VeyraObjectExists", "Check if object exists",
     "Object Exists",
     "Check if an object exists in the scene. Returns true/false.",
     {Text("3D Object Name", "box1"),
      Result("Result Variable", "[Exists]")},
     Calls("objectExists"),
     {"the text true or false", "", kBox, "VeyraObjectExists Rectangle1 box1 [Exists]", "", Picture::None}},
    {kCountGroup, "VeyraCountGroup", "Count objects in group",
     "Count Group",
     "Count how many objects are in a collision group.",
     {Text("Group Name", "enemies"),
      Result("Result Variable", "[Count]")},
     Calls("countGroup"),
     {"how many objects the group holds; 0 for an unknown group", "", kGroup,
      "VeyraCountGroup Rectangle1 enemies [Count]", "", Picture::None}},
};
// clang-format on

inline constexpr Category kGameCategory{"Veyra - Game", kGameActions};

}  // namespace catalogue::records
