// Veyra - Info, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kGetPosition = 70;
inline constexpr int kGetRotation = 71;
inline constexpr int kGetBounds = 72;
inline constexpr int kGetDistance = 73;
inline constexpr int kGetObjects = 74;
inline constexpr int kScreenshot = 75;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kInfoActions[] = {
    {kGetPosition, "VeyraGetPosition", "Get object position",
     "Get Position",
     "Get object position as X,Y,Z values separated by commas.",
     {Text("3D Object Name", "box1"),
      Result("Result Variable", "[Position]")},
     Calls("getPosition"),
     {"x,y,z relative to the parent, three decimals each (such as 1.000,0.500,0.000); "
      "\"0,0,0\" when the name is not in the scene", "", kBox, "VeyraGetPosition Rectangle1 box1 [Position]", "",
      Picture::None}},
    {kGetRotation, "VeyraGetRotation", "Get object rotation",
     "Get Rotation",
     "Get object rotation in degrees as X,Y,Z values.",
     {Text("3D Object Name", "box1"),
      Result("Result Variable", "[Rotation]")},
     Calls("getRotation"),
     {"the rotation about x,y,z in degrees, one decimal each (such as 0.0,45.0,0.0); "
      "\"0,0,0\" when the name is not in the scene", "", kBox, "VeyraGetRotation Rectangle1 box1 [Rotation]", "",
      Picture::None}},
    {kGetBounds, "VeyraGetBounds", "Get object size",
     "Get Bounds",
     "Get object bounding box size as Width,Height,Depth.",
     {Text("3D Object Name", "box1"),
      Result("Result Variable", "[Bounds]")},
     Calls("getBounds"),
     {"width,height,depth of the object's world-space bounding box, three decimals each; "
      "\"0,0,0\" when the name is not in the scene", "", kBox, "VeyraGetBounds Rectangle1 box1 [Bounds]", "",
      Picture::None}},
    {kGetDistance, "VeyraGetDistance", "Get distance between objects",
     "Get Distance",
     "Calculate distance between two objects in scene units.",
     {Text("Object 1", "box1"),
      Text("Object 2", "box2"),
      Result("Result Variable", "[Distance]")},
     Calls("getDistance"),
     {"the distance between the two objects' positions, three decimals; \"0\" when "
      "either is not in the scene", "", kBoxAndBall, "VeyraGetDistance Rectangle1 box1 ball [Distance]", "",
      Picture::None}},
    {kGetObjects, "VeyraGetObjects", "Get object list",
     "Get Objects",
     "Get comma-separated list of all object names in scene.",
     {Result("Result Variable", "[ObjectList]")},
     Runs("getObjectList()"),
     {"every object name of the scene joined by \",\"; empty for an empty scene", "", kBoxAndBall,
      "VeyraGetObjects Rectangle1 [ObjectList]", "", Picture::None}},
    {kScreenshot, "VeyraScreenshot", "Save screenshot to file",
     "Screenshot",
     "Capture scene as Base64 PNG image data.",
     {Result("Result Variable (Base64)", "[Screenshot]", kText)},
     Runs("screenshot()"),
     {"the rendered picture as a PNG data URL (data:image/png;base64,...)", "", kBox,
      "VeyraScreenshot Rectangle1 [Screenshot]", "", Picture::None,
      {{"No file is saved, whatever the hint says: the result variable receives the picture "
        "as a PNG data URL (`data:image/png;base64,...`) of the scene at its size.",
        "tests/page/effects.test.mjs: screenshot returns a PNG data URL of the canvas, at its "
        "size, background included"}}}},
};
// clang-format on

inline constexpr Category kInfoCategory{"Veyra - Info", kInfoActions};

}  // namespace catalogue::records
