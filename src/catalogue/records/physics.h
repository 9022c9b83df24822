// Veyra - Physics, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"

namespace catalogue::ids {

// Describes the commands that start a Cannon.js simulation, give scene objects bodies, push or
// stop those bodies, and read their speed. The examples follow the order the work needs: create
// the objects, enable physics, add bodies, then act on them. Enabling reports physics:enabled, or
// an error message when the library is missing. Most examples share one setup with a static floor
// and a ball above it, and several let time pass afterwards so that the effect can be seen.
inline constexpr int kEnablePhysics = 90;
// Changes the gravity of a running world. In the example -2 replaces -9.82: from rest, a fall of
// 1.5 units takes about 1.2 seconds instead of about 0.55.
inline constexpr int kSetGravity = 91;
// Runs a complete statement, parentheses included, because there are no fields to pass. It also
// ends any lasting force set by VeyraApplyForce.
inline constexpr int kDisablePhysics = 92;
// Zero is a real value here and not a blank: mass 0 makes a static body, and friction 0 or
// bounciness 0 stays 0, while an empty field takes the default. The shape is sized from the
// object's world-space bounds, so its scale counts. The example adds a static floor first, or the
// box would have nothing to land on.
inline constexpr int kAddPhysicsBody = 93;
// The object stays in the scene and only its body goes. The example then places the ball at 1.5 1
// 0 and waits; without a body it should hang there instead of falling.
inline constexpr int kRemovePhysicsBody = 94;
// The force stays on at every physics step until it is replaced, so 1 0 0 followed by 2 0 0 leaves
// 2 and not 3. Send 0 0 0 to end it. On the example's ball of mass 1, a force of 1 adds 1 unit per
// second of speed each second, friction aside.
inline constexpr int kApplyForce = 95;
// Acts once, and the change in speed is the impulse divided by the mass: 2 0 0 adds 2 units per
// second to the ball of mass 1, but would add only 0.5 to a body of mass 4.
inline constexpr int kApplyImpulse = 96;
// Replaces the velocity instead of adding to it, so -2 0 0 also cancels the fall for that moment,
// before gravity builds it up again. The Y field carries two different values, 10 and 0, unlike X
// and Z.
inline constexpr int kSetVelocity = 97;
// Zeroes the velocity once and does not hold the body. Under gravity of -9.82 a frozen ball in the
// air is falling at nearly 10 units per second again one second later. To keep an object still,
// remove its body.
inline constexpr int kFreezeBody = 98;
// Gives one text of three parts split by commas. An object without a body reads 0,0,0, so a zero
// speed does not prove that a body exists.
inline constexpr int kGetVelocity = 99;
// Has the lowest id of this group, yet its record stands last. Position in the array sets the
// registration order, so sorting the records by id would move this one to the front.
inline constexpr int kSyncPhysics = 89;

}  // namespace catalogue::ids

namespace catalogue::records {

// Creates both objects before enabling physics, and enables physics before adding bodies. The
// floor has mass 0 and stays put; the ball has mass 1 and starts at height 2, so it has room to
// fall. The kEnablePhysics record holds these same six lines split around its own command, so keep
// the two in step.
inline constexpr char kFloorAndBall[] =
    "VeyraCreatePlane Rectangle1 floor 10 10 888888\n"
    "VeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
    "VeyraSetPosition Rectangle1 ball 0 2 0\n"
    "VeyraEnablePhysics Rectangle1 0 -9.82 0\n"
    "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3\n"
    "VeyraAddPhysicsBody Rectangle1 ball sphere 1 0.5 0.6";
// Follow-up step that lets the simulation run on after the command. The records for enabling
// physics and removing a body write the same wait inside longer follow-ups, so they do not change
// with this constant.
inline constexpr char kFall[] = "wait 3000";

// clang-format off
inline constexpr ActionRecord kPhysicsActions[] = {
    {kEnablePhysics, "VeyraEnablePhysics", "Enable physics simulation",
     "Enable Physics",
     "Initialize physics (Cannon.js). Set gravity X,Y,Z (-9.82 = Earth gravity).",
     {Number("Gravity X", "0", "0"),
      Number("Gravity Y", "-9.82", "-9.82"),
      Number("Gravity Z", "0", "0")},
     Calls("enablePhysics"),
     {"", "\"physics:enabled\"; \"error:Cannon.js not loaded\" when the physics library is missing",
      "VeyraCreatePlane Rectangle1 floor 10 10 888888\nVeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
      "VeyraSetPosition Rectangle1 ball 0 2 0", "VeyraEnablePhysics Rectangle1 0 -9.82 0",
      "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3\n"
      "VeyraAddPhysicsBody Rectangle1 ball sphere 1 0.5 0.6\nwait 3000", Picture::Drawn,
      {{"A gravity of 0 keeps that axis still; an empty or unreadable field takes Earth's "
        "gravity, 0 -9.82 0.",
        "tests/page/physics.test.mjs: enablePhysics: zero is a gravity, empty or unreadable "
        "text takes Earth's; the world is kept"}}}},
    {kSetGravity, "VeyraSetGravity", "Set gravity vector",
     "Set Gravity",
     "Change gravity. Use (0,0,0) for zero-G, (0,-20,0) for heavy.",
     {Number("Gravity X", "0", "0"),
      Number("Gravity Y", "-9.82", "-9.82"),
      Number("Gravity Z", "0", "0")},
     Calls("setGravity"),
     {"", "", kFloorAndBall, "VeyraSetGravity Rectangle1 0 -2 0", kSettle, Picture::Drawn}},
    {kDisablePhysics, "VeyraDisablePhysics", "Disable physics",
     "Disable Physics",
     "Disable physics simulation. Objects freeze in place.",
     {},
     Runs("disablePhysics()"),
     {"", "", kFloorAndBall, "VeyraDisablePhysics Rectangle1", kFall, Picture::Drawn}},
    {kAddPhysicsBody, "VeyraAddPhysicsBody", "Add physics to object",
     "Add Physics Body",
     "Add physics to object. Shape: box/sphere/plane/cylinder. Mass 0=static.",
     {Text("3D Object Name", "box1"),
      Text("Shape (box/sphere/plane/cylinder)", "box", "box", kNumber),
      Number("Mass (0=static)", "1", "1"),
      Number("Friction (0-1)", "0.5", "0.5"),
      Text("Bounciness (0-1)", "0.3", "0.3")},
     Calls("addPhysicsBody"),
     {"", "", "VeyraCreatePlane Rectangle1 floor 10 10 888888\nVeyraCreateBox Rectangle1 box1 1 1 1 ff0000\n"
      "VeyraSetPosition Rectangle1 box1 0 2 0\nVeyraEnablePhysics Rectangle1 0 -9.82 0\n"
      "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3", "VeyraAddPhysicsBody Rectangle1 box1 box 1 0.5 0.3",
      kFall, Picture::Drawn,
      {{"A mass of 0 makes a static body that never moves; a friction or bounciness of 0 is "
        "0; an empty field takes the default.",
        "tests/page/physics.test.mjs: shapes are sized from world-space bounds; zero is a "
        "mass, friction and bounciness, empty text takes the default"}}}},
    {kRemovePhysicsBody, "VeyraRemovePhysicsBody", "Remove physics from object",
     "Remove Physics Body",
     "Remove physics from object. Keeps position but no longer simulated.",
     {Text("3D Object Name", "box1")},
     Calls("removePhysicsBody"),
     {"", "", kFloorAndBall, "VeyraRemovePhysicsBody Rectangle1 ball",
      "VeyraSetPosition Rectangle1 ball 1.5 1 0\nwait 3000", Picture::Drawn}},
    {kApplyForce, "VeyraApplyForce", "Apply force to object",
     "Apply Force",
     "Apply continuous force (like wind). X,Y,Z in Newtons.",
     {Text("3D Object Name", "box1"),
      Number("X", "0", "0"),
      Number("Y", "10", "10"),
      Number("Z", "0", "0")},
     Calls("applyForce"),
     {"", "", kFloorAndBall, "VeyraApplyForce Rectangle1 ball 1 0 0", kFall, Picture::Drawn,
      {{"The force lasts, like wind: it is applied at every physics step until the next "
        "VeyraApplyForce on that body replaces it. `0 0 0` ends it, and so do removing the "
        "body and VeyraDisablePhysics; sending the same force again keeps it as it was, "
        "without adding up.",
        "tests/page/physics.test.mjs: a force lasts at every step until replaced; sent again "
        "it does not pile up; zero and disabling end it"}}}},
    {kApplyImpulse, "VeyraApplyImpulse", "Apply instant impulse",
     "Apply Impulse",
     "Apply instant impulse (like hit). Immediate velocity change.",
     {Text("3D Object Name", "box1"),
      Number("X", "0", "0"),
      Number("Y", "10", "10"),
      Number("Z", "0", "0")},
     Calls("applyImpulse"),
     {"", "", kFloorAndBall, "VeyraApplyImpulse Rectangle1 ball 2 0 0", kFall, Picture::Drawn}},
    {kSetVelocity, "VeyraSetVelocity", "Set object velocity",
     "Set Velocity",
     "Set velocity directly. X,Y,Z in units per second.",
     {Text("3D Object Name", "box1"),
      Number("X", "0", "0"),
      Number("Y", "10", "0"),
      Number("Z", "0", "0")},
     Calls("setVelocity"),
     {"", "", kFloorAndBall, "VeyraSetVelocity Rectangle1 ball -2 0 0", kFall, Picture::Drawn}},
    {kFreezeBody, "VeyraFreezeBody", "Stop object movement",
     "Freeze Body",
     "Freeze object. Stops all movement instantly.",
     {Text("3D Object Name", "box1")},
     Calls("freezeBody"),
     {"", "", kFloorAndBall, "VeyraFreezeBody Rectangle1 ball", "", Picture::None,
      {{"Freezing lasts one moment: the body's velocity is zeroed once, and gravity and "
        "forces move it again from the next step.",
        "tests/page/physics.test.mjs: freezeBody stops a falling body for that moment only"}}}},
    {kGetVelocity, "VeyraGetVelocity", "Get object velocity",
     "Get Velocity",
     "Get current velocity as X,Y,Z values.",
     {Text("3D Object Name", "box1"),
      Result("Result Variable", "[Velocity]")},
     Calls("getVelocity"),
     {"vx,vy,vz of the body, three decimals each; \"0,0,0\" when the object has no body", "", kFloorAndBall,
      "VeyraGetVelocity Rectangle1 ball [Velocity]", "", Picture::None}},
    {kSyncPhysics, "VeyraSyncPhysics", "Sync kinematic body position",
     "Sync Physics Body",
     "Sync kinematic physics body position. Use after moving a mass=0 object to update its "
     "collision body.",
     {Text("3D Object Name", "box1")},
     Calls("syncPhysicsBody"),
     {"", "", kFloorAndBall, "VeyraSyncPhysics Rectangle1 ball", "", Picture::None}},
};
// clang-format on

inline constexpr Category kPhysicsCategory{"Veyra - Physics", kPhysicsActions};

}  // namespace catalogue::records
