// Veyra - Objects, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"
#include "page/clear_statement.h"

namespace catalogue::ids {

// Builds the constant table that describes the commands for making, removing, clearing and hiding
// objects. Each record joins an id to a command name, its help, its input fields, the page
// function or statement it runs, and a worked example. The six create records pass three extra
// kZero arguments after their fields, while the others act on objects that already exist, so two
// of those examples name an object that their setup has to create. Records are found by their
// place in the array, whose length follows the initialiser, and the category at the end wraps that
// array.
inline constexpr int kCreateBox = 10;
// The id is tied to its command only through the record that begins with it. Its size field
// carries two different values, 0.5 and 1, so the two strings are not interchangeable. Radius 1
// gives a ball 2 units across.
inline constexpr int kCreateSphere = 11;
inline constexpr int kCreateCylinder = 12;
// Takes only two sizes, because the plane has no thickness and lies flat: 10 10 covers a floor of
// 10 by 10 units.
inline constexpr int kCreatePlane = 13;
// One radius, then the height, so 0.5 1.5 is 1 unit wide at the base and 1.5 tall.
inline constexpr int kCreateCone = 14;
// Ring radius first, tube second. With 1 and 0.3 the outer edge lies 1.3 from the centre if the
// tube value is its radius, as in Three.js.
inline constexpr int kCreateTorus = 15;
// The example needs box1 to be in the scene before the command runs, so a change of names in
// kBoxAndBall has to be carried over here.
inline constexpr int kRemove = 16;
// Has no input fields and runs a ready-made statement from page/clear_statement.h instead of a
// named function, so a change to that constant changes this command too.
inline constexpr int kClear = 17;
// Only true, 1 and yes count as show, in any letter case. The False in the example hides the ball
// because it is none of these, and a word such as "on" would hide it just the same.
inline constexpr int kSetVisible = 18;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kObjectsActions[] = {
    {kCreateBox, "VeyraCreateBox", "Create box",
     "Create Box",
     "Create a 3D box/cube. Give it a unique name like 'player' or 'wall1'. Width/Height/Depth are "
     "size in scene units. Color is hexadecimal without # (ff0000=red, 00ff00=green, 0000ff=blue, "
     "ffffff=white).",
     {Text("Object Name", "box1", "box"),
      Number("Width", "1", "1"),
      Number("Height", "1", "1"),
      Number("Depth", "1", "1"),
      Text("Color (hex)", "ff0000", "ff0000")},
     Calls("createBox", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreateBox Rectangle1 crate 1.5 1 1 cc8833", "", Picture::Drawn}},
    {kCreateSphere, "VeyraCreateSphere", "Create sphere",
     "Create Sphere",
     "Create a 3D sphere. Radius determines size (1 = diameter of 2 units). Use for balls, "
     "planets, characters. Color is hex without # symbol.",
     {Text("Object Name", "sphere1", "sphere"),
      Number("Radius", "0.5", "1"),
      Text("Color (hex)", "00ff00", "00ff00")},
     Calls("createSphere", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreateSphere Rectangle1 ball 1 00ff00", "", Picture::Drawn}},
    {kCreateCylinder, "VeyraCreateCylinder", "Create cylinder",
     "Create Cylinder",
     "Create a cylinder or cone. Top Radius and Bottom Radius can differ to make cones (set one to "
     "0). Height is length. Great for pillars, cans, tree trunks.",
     {Text("Object Name", "cyl1", "cyl"),
      Number("Top Radius", "0.5", "0.5"),
      Number("Bottom Radius", "0.5", "0.5"),
      Number("Height", "1", "1"),
      Text("Color (hex)", "0000ff", "0000ff")},
     Calls("createCylinder", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreateCylinder Rectangle1 pillar 0.5 0.5 1.5 0000ff", "", Picture::Drawn}},
    {kCreatePlane, "VeyraCreatePlane", "Create plane",
     "Create Plane",
     "Create a flat rectangular plane. Perfect for floors, walls, platforms. Width and Height are "
     "dimensions. Plane is automatically horizontal (lying flat).",
     {Text("Object Name", "plane1", "plane"),
      Number("Width", "10", "10"),
      Number("Height", "10", "10"),
      Text("Color (hex)", "888888", "888888")},
     Calls("createPlane", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreatePlane Rectangle1 floor 10 10 888888", "", Picture::Drawn}},
    {kCreateCone, "VeyraCreateCone", "Create cone",
     "Create Cone",
     "Create a cone shape pointing upward. Radius is the base size, Height is how tall. Good for "
     "rockets, trees, arrows.",
     {Text("Object Name", "cone1", "cone"),
      Number("Radius", "0.5", "0.5"),
      Number("Height", "1", "1"),
      Text("Color (hex)", "ffff00", "ffff00")},
     Calls("createCone", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreateCone Rectangle1 spire 0.5 1.5 ffff00", "", Picture::Drawn}},
    {kCreateTorus, "VeyraCreateTorus", "Create torus/donut",
     "Create Torus",
     "Create a torus (donut/ring shape). Radius is the ring's radius from center. Tube is the "
     "thickness of the tube. Great for rings, wheels, donuts.",
     {Text("Object Name", "torus1", "torus"),
      Number("Radius", "1", "1"),
      Number("Tube", "0.3", "0.3"),
      Text("Color (hex)", "ff00ff", "ff00ff")},
     Calls("createTorus", {kZero, kZero, kZero}),
     {"", "", "", "VeyraCreateTorus Rectangle1 ring 1 0.3 ff00ff", "", Picture::Drawn}},
    {kRemove, "VeyraRemove", "Remove object",
     "Remove Object",
     "Remove/delete a specific 3D object by its name. The object will disappear from the scene. "
     "Cannot be undone.",
     {Text("3D Object Name", "box1")},
     Calls("removeObject"),
     {"", "", kBoxAndBall, "VeyraRemove Rectangle1 box1", "", Picture::Drawn}},
    {kClear, "VeyraClear", "Clear all objects",
     "Clear Scene",
     "Clear the entire scene - removes ALL objects, stops ALL animations. Use to reset or restart. "
     "The scene itself remains.",
     {},
     Runs(page::kClearStatement),
     {"", "", kBoxAndBall, "VeyraClear Rectangle1", "", Picture::Drawn}},
    {kSetVisible, "VeyraSetVisible", "Show/hide object",
     "Set Visible",
     "Show or hide a 3D object without deleting it. Use True to show, False to hide. Hidden "
     "objects can be shown again later.",
     {Text("3D Object Name", "box1"),
      Text("Visible (True/False)", "True", "true")},
     Calls("setVisible"),
     {"", "", kBoxAndBall, "VeyraSetVisible Rectangle1 ball False", "", Picture::Drawn,
      {{"`true`, `1` and `yes` in any letter case show the object; any other text hides it.",
        "tests/page/objects.test.mjs: setVisible shows for true and for \"true\", \"1\" or \"yes\" "
        "in any letter case"}}}},
};
// clang-format on

inline constexpr Category kObjectsCategory{"Veyra - Objects", kObjectsActions};

}  // namespace catalogue::records
