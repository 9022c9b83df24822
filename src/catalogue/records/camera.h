// Veyra - Camera, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kCameraPosition = 30;
inline constexpr int kCameraTarget = 31;
inline constexpr int kCameraReset = 32;
inline constexpr int kZoom = 33;
inline constexpr int kPan = 34;
inline constexpr int kMouseControl = 35;
inline constexpr int kEnableClick = 36;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kCameraActions[] = {
    {kCameraPosition, "VeyraCameraPosition", "Camera position",
     "Camera Position",
     "Move the camera to a specific X,Y,Z position. Default is (0,3,6) - 3 units up and 6 units "
     "back. Higher Y = looking down, higher Z = further from origin.",
     {Number("X", "0", "0"),
      Number("Y", "3", "3"),
      Number("Z", "6", "6")},
     Calls("setCameraPos"),
     {"", "", kBox, "VeyraCameraPosition Rectangle1 4 4 4", "", Picture::Drawn}},
    {kCameraTarget, "VeyraCameraTarget", "Camera look at",
     "Camera Target",
     "Point the camera at a specific X,Y,Z location. This becomes the center point for mouse orbit "
     "controls. Default is (0,0,0) - the origin.",
     {Number("X", "0", "0"),
      Number("Y", "0", "0"),
      Number("Z", "0", "0")},
     Calls("setCameraTarget"),
     {"", "", kBox, "VeyraCameraTarget Rectangle1 1 0 0", "", Picture::Drawn}},
    {kCameraReset, "VeyraCameraReset", "Reset camera",
     "Camera Reset",
     "Reset camera to default position (0,3,6) looking at origin (0,0,0). Use to restore view "
     "after user manipulation.",
     {},
     Runs("resetCamera()"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCreateCone Rectangle1 cone 0.5 1 ffff00\n"
      "VeyraSetPosition Rectangle1 cone -1.5 0 0\nVeyraCameraPosition Rectangle1 4 4 4",
      "VeyraCameraReset Rectangle1", "", Picture::Drawn}},
    {kZoom, "VeyraZoom", "Zoom camera",
     "Zoom",
     "Zoom camera in or out. Factor less than 1 zooms IN (0.5 = twice as close). Factor greater "
     "than 1 zooms OUT (2 = twice as far). Factor of 1 = no change.",
     {Number("Zoom Factor (<1=in, >1=out)", "0.8", "0.8")},
     Calls("zoomCamera"),
     {"", "", kBox, "VeyraZoom Rectangle1 0.5", "", Picture::Drawn}},
    {kPan, "VeyraPan", "Pan camera",
     "Pan",
     "Pan/slide camera view. X moves view left/right, Y moves up/down. Does not change camera "
     "position, just shifts the view angle.",
     {Number("Pan X", "0", "0"),
      Number("Pan Y", "0", "0")},
     Calls("panCamera"),
     {"", "", kBox, "VeyraPan Rectangle1 15 0", "", Picture::Drawn,
      {{"The view turns to the shifted target at once, and orbiting and zooming go around it "
        "from then on.",
        "tests/page/core.test.mjs: a pan shows in the next frame: the box in the middle of the "
        "view moves aside"},
       {"Pan X and Pan Y move the target by a tenth of a scene unit each: Pan X 10 moves it one "
        "unit towards -X (the scene seems to slide right), Pan Y 10 one unit up. The camera "
        "stays where it is.",
        "tests/page/core.test.mjs: the camera looks at the target after setCameraPos, "
        "setCameraTarget and a pan, which leaves it in place"}}}},
    {kMouseControl, "VeyraMouseControl", "Enable mouse orbit/zoom",
     "Mouse Control",
     "Enable or disable mouse control of camera. When enabled: left-drag to orbit, scroll to zoom. "
     "Use True/False. Default is disabled.",
     {LenientSwitch("Enable (True/False)", "True")},
     Calls("enableMouse"),
     {"", "", "", "VeyraMouseControl Rectangle1 False", "", Picture::None,
      {{"Mouse control is on when a scene starts, whatever the help text says: a left-button "
        "drag orbits the camera around its target and the wheel zooms; `false` switches both "
        "off.",
        "tests/page/core.test.mjs: a left drag orbits by 0.01 radian per pixel at a constant "
        "distance"}}}},
    {kEnableClick, "VeyraEnableClick", "Enable click detection",
     "Enable Click",
     "Enable click detection on 3D objects. When enabled and object clicked, message variable "
     "receives: click:objectName:x:y:z. Set up message handler to respond.",
     {LenientSwitch("Enable (True/False)", "True")},
     Calls("enableClick"),
     {"", "\"click:<name>:<x>:<y>:<z>\" when a click hits an object: its name and the hit point, two "
      "decimals each", kBox, "VeyraEnableClick Rectangle1 True", "", Picture::None}},
};
// clang-format on

inline constexpr Category kCameraCategory{"Veyra - Camera", kCameraActions};

}  // namespace catalogue::records
