// One row per action: its result text, its messages and its example. Lines of `before` and
// `after` are separated by "\n"; every example runs in a scene over Rectangle1, with the files
// of the publication's folder under [PubDir]models/.
#include "action_notes.h"

#include <algorithm>
#include <iterator>

#include "catalogue/action_ids.h"
#include "catalogue/id_index.h"

namespace reference {
namespace {

using namespace catalogue::ids;
// Short names for the last column of kNotes. The value is chosen by hand for each row and cannot
// be worked out from the kind of action: VeyraRemove and VeyraClear are marked Drawn, while
// VeyraRemoveLine and VeyraRemoveText are marked None.
constexpr Picture kDrawn = Picture::Drawn;
// Rows that only read a value, such as VeyraGetPosition or VeyraGetGroup, carry this one, and so
// do the rows that stop a movement. A new row has to name one of the two itself.
constexpr Picture kNone = Picture::None;

// Many rows act on the name box1, and the VeyraExecute example even looks it up as
// objects['box1'], so a new name here has to be carried into all of those examples. An array
// cannot be joined to a string literal by writing them side by side, which is why rows that need
// the box and a further line, such as VeyraCameraReset and VeyraStopRotate, spell the same box
// line out again. A change here does not reach those copies.
constexpr const char kBox[] = "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000";
// For rows that need a second object: VeyraRemove and VeyraSetVisible act on one and leave the
// other, VeyraGetDistance needs two names and VeyraGetObjects has a list to join. The compiler
// glues the pieces into one text, so each piece but the last must end in "\n"; without it the
// colour and the next action would run together as "ff0000VeyraCreateSphere". The ball is created
// before it is moved, because VeyraSetPosition addresses it by name.
constexpr const char kBoxAndBall[] =
    "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\n"
    "VeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
    "VeyraSetPosition Rectangle1 ball 1.5 0 0";
// The offset 0.8 makes both collision examples come out true. With a box 1 wide centred on the
// origin and a sphere of radius 0.5, the box covers x from -0.5 to 0.5 and the sphere from 0.3 to
// 1.3, so their bounds overlap. The positions are 0.8 apart, which is within the radius of 1 that
// VeyraCheckCollisionRadius is given. An offset of 1.2 would turn both answers to false.
constexpr const char kPlayerAndEnemy[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateSphere Rectangle1 enemy 0.5 ff3333\n"
    "VeyraSetPosition Rectangle1 enemy 0.8 0 0";
// The order matters: the objects are created and placed first, then physics is switched on, and
// only then are bodies added to objects that already exist. There is no wait at the end, so the
// row's own example follows while the ball has hardly begun to fall, and commands such as
// VeyraApplyImpulse act on a moving body. The rows for VeyraEnablePhysics and VeyraAddPhysicsBody
// cannot use this text, since it already contains the step they show; they write their own shorter
// scene.
constexpr const char kFloorAndBall[] =
    "VeyraCreatePlane Rectangle1 floor 10 10 888888\n"
    "VeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
    "VeyraSetPosition Rectangle1 ball 0 2 0\n"
    "VeyraEnablePhysics Rectangle1 0 -9.82 0\n"
    "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3\n"
    "VeyraAddPhysicsBody Rectangle1 ball sphere 1 0.5 0.6";
// The starting scene for the movement rows, which address the object as player. The rows for
// VeyraSmoothStop, VeyraTargetStop and VeyraClampPos need one more line after it and therefore
// repeat this one in full; keep those copies in step.
constexpr const char kPlayer[] = "VeyraCreateBox Rectangle1 player 1 1 1 3399ff";
// The height of 2 fits the pivot examples: a box centred on its own origin reaches from -1 to 1 in
// y, so the pivot 0 -1 0 used by VeyraSetPivot and VeyraCreatePivotGroup lies at its lower end,
// and VeyraRotateAroundPivot ends in the same 0 -1. With a height of 3 those examples would need
// -1.5 to turn the arm about its foot.
constexpr const char kArm[] = "VeyraCreateBox Rectangle1 arm1 0.3 2 0.3 ffaa00";
// Fills all seven slots the script runner accepts: the rectangle, the name and five numbers. There
// is no room for a colour, and the example that changes one uses VeyraSetLineColor.
// VeyraUpdateLine takes its five numbers in the same places.
constexpr const char kLine[] = "VeyraCreateLine Rectangle1 line1 -2 0 0 2 1";
// The inner quotes are part of the script text and keep Hello World in one slot. With them the
// line fills exactly seven slots; without them it would have eight, and the runner would reject it
// with "more than seven slots".
constexpr const char kText[] = "VeyraCreateText Rectangle1 text1 \"Hello World\" 1 ffffff 0 1";
// Gives VeyraRemoveParticles something to remove; the name particles1 must match the one in that
// example.
constexpr const char kSparks[] = "VeyraCreateParticles Rectangle1 particles1 200 ffaa00 0.1 2";
// A plain colour sprite needs no picture file, so the opacity example can follow at once.
// VeyraCreateSprite, which names a picture, is followed by kSettle instead.
constexpr const char kSprite[] = "VeyraCreateColorSprite Rectangle1 sprite1 ffcc00 1 1";
// Used as the `after` text where the effect needs time to show: a texture that has to load, or a
// motion that must have moved on from its start. The wait directive pumps messages all the while,
// so the scene keeps running. VeyraMoveTo and VeyraCameraMoveTo are given a duration of 500
// themselves and so use "wait 1000", which leaves a margin after the movement has ended.
constexpr const char kSettle[] = "wait 500";
// Long enough for the physics scenes to play out. A ball of radius 0.5 starting at height 2 has
// 1.5 to fall to a floor at 0, which takes about 0.55 s at 9.82 and about 1.2 s at the gravity of
// 2 set by the VeyraSetGravity example. The rest of the 3000 ms is left for bouncing and rolling.
constexpr const char kFall[] = "wait 3000";

// Loading goes on after VeyraLoadModel returns, so the waitfor line holds the script until the
// scene reports the model; an animation action sent earlier would find no model, and
// VeyraGetModelAnims would give an empty text. The pattern has no trailing *, so only the exact
// message loaded:robot ends the wait, and an error message lets it run to its 20000 ms limit. The
// runner expands [PubDir] after splitting the line into words, so a folder with blanks in its name
// still fills one slot.
constexpr const char kAnimatedModel[] =
    "VeyraLoadModel Rectangle1 robot \"[PubDir]models/animated.glb\" 1\n"
    "waitfor [SceneMsg] loaded:robot 20000";
// VeyraAttachTo takes the child first and the parent second, so weapon hangs below player:
// VeyraGetParent on weapon gives player, and VeyraGetChildren on player gives weapon. The row for
// VeyraAttachTo does not use this text, because the attaching is its own example.
constexpr const char kParented[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateCone Rectangle1 weapon 0.2 1 ffff00\n"
    "VeyraAttachTo Rectangle1 weapon player";
// The two enemies are placed so that the group results differ from each other. With spheres of
// radius 0.5, enemy1 at 0.8 covers x from 0.3 to 1.3 and overlaps the player's -0.5 to 0.5, while
// enemy2 at -3 covers -3.5 to -2.5 and stays clear. VeyraCheckGroupCollision therefore gives
// enemy1 alone, VeyraCountGroup gives 2, and VeyraRemoveFromGroup leaves one member behind.
constexpr const char kGroup[] =
    "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\n"
    "VeyraCreateSphere Rectangle1 enemy1 0.5 ff3333\n"
    "VeyraCreateSphere Rectangle1 enemy2 0.5 ff3333\n"
    "VeyraSetPosition Rectangle1 enemy1 0.8 0 0\n"
    "VeyraSetPosition Rectangle1 enemy2 -3 0 0\n"
    "VeyraSetGroup Rectangle1 enemy1 enemies\n"
    "VeyraSetGroup Rectangle1 enemy2 enemies";

// The columns are the id, the result, the messages, `before`, the example, `after` and the
// picture. The example is one single line calling the row's own action; any preparation goes into
// `before`, and any waiting or follow-up step into `after`. An empty text means there is nothing
// to say or run. Long texts are split into adjacent literals, so a lost comma silently joins two
// columns. Names must agree along a row: VeyraLoadOBJ creates crate, and its `after` waits for
// loaded:crate.
constexpr ActionNote kNotes[] = {
    // Scene
    {kCreate, "",
     "\"ready\" once the scene has started; from then on every message of the scene (clicks, "
     "keys, model loads, physics) is written into this variable",
     "", "VeyraCreate Rectangle1 [SceneMsg]", "waitfor [SceneMsg] ready 20000", kDrawn},
    {kDelete, "", "", "", "VeyraDelete Rectangle1", "", kNone},
    {kBackground, "", "", kBox, "VeyraBackground Rectangle1 203a4f", "", kDrawn},
    // Objects
    {kCreateBox, "", "", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000", "", kDrawn},
    {kCreateSphere, "", "", "", "VeyraCreateSphere Rectangle1 ball 1 00ff00", "", kDrawn},
    {kCreateCylinder, "", "", "", "VeyraCreateCylinder Rectangle1 pillar 0.5 0.5 1.5 0000ff", "", kDrawn},
    {kCreatePlane, "", "", "", "VeyraCreatePlane Rectangle1 floor 10 10 888888", "", kDrawn},
    {kCreateCone, "", "", "", "VeyraCreateCone Rectangle1 spire 0.5 1.5 ffff00", "", kDrawn},
    {kCreateTorus, "", "", "", "VeyraCreateTorus Rectangle1 ring 1 0.3 ff00ff", "", kDrawn},
    {kRemove, "", "", kBoxAndBall, "VeyraRemove Rectangle1 box1", "", kDrawn},
    {kClear, "", "", kBoxAndBall, "VeyraClear Rectangle1", "", kDrawn},
    {kSetVisible, "", "", kBoxAndBall, "VeyraSetVisible Rectangle1 ball False", "", kDrawn},
    // Transform
    {kSetPosition, "", "", kBox, "VeyraSetPosition Rectangle1 box1 1 0.5 0", "", kDrawn},
    {kSetRotation, "", "", kBox, "VeyraSetRotation Rectangle1 box1 30 45 0", "", kDrawn},
    {kSetScale, "", "", kBox, "VeyraSetScale Rectangle1 box1 2 0.5 1", "", kDrawn},
    {kSetColor, "", "", kBox, "VeyraSetColor Rectangle1 box1 00aaff", "", kDrawn},
    {kSetOpacity, "", "",
     "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCreateSphere Rectangle1 ball 0.6 00ff00\n"
     "VeyraSetPosition Rectangle1 ball 0 0 -1.5",
     "VeyraSetOpacity Rectangle1 box1 0.4", "", kDrawn},
    {kSetPivot, "", "", kArm, "VeyraSetPivot Rectangle1 arm1 0 -1 0", "VeyraSetRotation Rectangle1 arm1 0 0 45",
     kDrawn},
    {kRotateAroundPivot, "", "", kArm, "VeyraRotateAroundPivot Rectangle1 arm1 0 0 45 0 -1", "", kDrawn},
    {kCreatePivotGroup, "", "", kArm, "VeyraCreatePivotGroup Rectangle1 arm1Pivot arm1 0 -1 0",
     "VeyraSetRotation Rectangle1 arm1Pivot 0 0 30", kDrawn},
    // Textures
    {kSetTexture, "", "", "VeyraCreateBox Rectangle1 box1 1.5 1.5 1.5 ffffff",
     "VeyraSetTexture Rectangle1 box1 \"[PubDir]models/checker.png\"", kSettle, kDrawn},
    {kSetTextureRepeat, "", "",
     "VeyraCreateBox Rectangle1 box1 1.5 1.5 1.5 ffffff\n"
     "VeyraSetTexture Rectangle1 box1 \"[PubDir]models/checker.png\"\nwait 500",
     "VeyraSetTextureRepeat Rectangle1 box1 3 3", "", kDrawn},
    // Camera
    {kCameraPosition, "", "", kBox, "VeyraCameraPosition Rectangle1 4 4 4", "", kDrawn},
    {kCameraTarget, "", "", kBox, "VeyraCameraTarget Rectangle1 1 0 0", "", kDrawn},
    {kCameraReset, "", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCameraPosition Rectangle1 4 4 4",
     "VeyraCameraReset Rectangle1", "", kDrawn},
    {kZoom, "", "", kBox, "VeyraZoom Rectangle1 0.5", "", kDrawn},
    {kPan, "", "", kBox, "VeyraPan Rectangle1 1 0", "VeyraCameraPosition Rectangle1 1 3 6", kDrawn},
    {kMouseControl, "", "", "", "VeyraMouseControl Rectangle1 False", "", kNone},
    {kEnableClick, "",
     "\"click:<name>:<x>:<y>:<z>\" when a click hits an object: its name and the hit point, two "
     "decimals each",
     kBox, "VeyraEnableClick Rectangle1 True", "", kNone},
    // Animation
    {kRotate, "", "", kBox, "VeyraRotate Rectangle1 box1 0 1 0", kSettle, kDrawn},
    {kStopRotate, "", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraRotate Rectangle1 box1 0 1 0",
     "VeyraStopRotate Rectangle1 box1", "", kNone},
    {kStopAll, "", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraRotate Rectangle1 box1 0 1 0",
     "VeyraStopAll Rectangle1", "", kNone},
    {kMoveTo, "", "", kBox, "VeyraMoveTo Rectangle1 box1 2 0 0 500", "wait 1000", kDrawn},
    {kOrbit, "", "", kBox, "VeyraOrbit Rectangle1 box1 0 0 0 2 1", kSettle, kDrawn},
    {kBounce, "", "", kBox, "VeyraBounce Rectangle1 box1 1 2", kSettle, kDrawn},
    {kFloat, "", "", kBox, "VeyraFloat Rectangle1 box1 0.5 1", kSettle, kDrawn},
    {kCameraMoveTo, "", "", kBox, "VeyraCameraMoveTo Rectangle1 0 6 3 500", "wait 1000", kDrawn},
    {kCameraOrbit, "", "", kBoxAndBall, "VeyraCameraOrbit Rectangle1 1", kSettle, kDrawn},
    {kStopCameraAnim, "", "", "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\nVeyraCameraOrbit Rectangle1 1",
     "VeyraStopCameraAnim Rectangle1", "", kNone},
    // Models
    {kLoadModel, "",
     "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the file arrives; "
     "\"loaded:<name>\" once the model is in the scene, or \"error:load_failed:<name>:<error>\"; "
     "\"warn:file_failed:<name>:<url>\" for each of its own files (textures, buffers) that fails",
     "", "VeyraLoadModel Rectangle1 robot \"[PubDir]models/animated.glb\" 1",
     "waitfor [SceneMsg] loaded:robot 20000", kDrawn},
    {kLoadOBJ, "",
     "\"progress:<name>:<percent>\" while the OBJ file arrives; \"warn:mtl_failed:<name>\" when "
     "the MTL file fails (the model then loads without it); \"loaded:<name>\" once the model is "
     "in the scene, or \"error:obj_load_failed:<name>:<error>\"; \"warn:file_failed:<name>:<url>\" for "
     "each texture that fails",
     "", "VeyraLoadOBJ Rectangle1 crate \"[PubDir]models/cube.obj\" \"[PubDir]models/cube.mtl\" 1",
     "waitfor [SceneMsg] loaded:crate 20000", kDrawn},
    {kPlayModelAnim, "", "", kAnimatedModel, "VeyraPlayModelAnim Rectangle1 robot Hop", kSettle, kNone},
    {kStopModelAnim, "", "", kAnimatedModel, "VeyraStopModelAnim Rectangle1 robot", "", kNone},
    {kGetModelAnims, "the model's animation names in file order, joined by \",\" (such as Spin,Hop,Grow); "
     "empty when it has none or was not loaded",
     "", kAnimatedModel, "VeyraGetModelAnims Rectangle1 robot [Anims]", "", kNone},
    {kLoadSTL, "", "\"loading:<name>:<url>\" at the start; then as VeyraLoadModel, with "
     "\"error:stl_load_failed:<name>:<error>\" on failure",
     "", "VeyraLoadSTL Rectangle1 part \"[PubDir]models/cube_ascii.stl\" 1 cccccc",
     "waitfor [SceneMsg] loaded:part 20000", kDrawn},
    {kLoadPLY, "", "\"progress:<name>:<percent>\" while the file arrives; \"loaded:<name>\", or "
     "\"error:ply_load_failed:<name>:<error>\"",
     "", "VeyraLoadPLY Rectangle1 scan \"[PubDir]models/coloured.ply\" 1 cccccc",
     "waitfor [SceneMsg] loaded:scan 20000", kDrawn},
    {kLoadFBX, "", "\"loading:<name>:<url>\" at the start; then as VeyraLoadModel, with "
     "\"error:fbx_load_failed:<name>:<error>\" on failure; \"warn:file_failed:<name>:<url>\" for each "
     "texture that fails",
     "", "VeyraLoadFBX Rectangle1 rig \"[PubDir]models/cube_binary.fbx\" 1",
     "waitfor [SceneMsg] loaded:rig 20000", kDrawn},
    {kLoad3DS, "", "\"progress:<name>:<percent>\" while the file arrives; \"loaded:<name>\", or "
     "\"error:3ds_load_failed:<name>:<error>\"; \"warn:file_failed:<name>:<url>\" for each texture "
     "that fails",
     "", "VeyraLoad3DS Rectangle1 chest \"[PubDir]models/cube.3ds\" 1",
     "waitfor [SceneMsg] loaded:chest 20000", kDrawn},
    {kLoadSVG, "", "\"progress:<name>:<percent>\" while the file arrives; \"loaded:<name>\", or "
     "\"error:svg_load_failed:<name>:<error>\"",
     "", "VeyraLoadSVG Rectangle1 logo \"[PubDir]models/drawing.svg\" 0.02 \"\" 0.2",
     "waitfor [SceneMsg] loaded:logo 20000", kDrawn},
    // Info
    {kGetPosition, "x,y,z relative to the parent, three decimals each (such as 1.000,0.500,0.000); "
     "\"0,0,0\" when the name is not in the scene",
     "", kBox, "VeyraGetPosition Rectangle1 box1 [Position]", "", kNone},
    {kGetRotation, "the rotation about x,y,z in degrees, one decimal each (such as 0.0,45.0,0.0); "
     "\"0,0,0\" when the name is not in the scene",
     "", kBox, "VeyraGetRotation Rectangle1 box1 [Rotation]", "", kNone},
    {kGetBounds, "width,height,depth of the object's world-space bounding box, three decimals each; "
     "\"0,0,0\" when the name is not in the scene",
     "", kBox, "VeyraGetBounds Rectangle1 box1 [Bounds]", "", kNone},
    {kGetDistance, "the distance between the two objects' positions, three decimals; \"0\" when "
     "either is not in the scene",
     "", kBoxAndBall, "VeyraGetDistance Rectangle1 box1 ball [Distance]", "", kNone},
    {kGetObjects, "every object name of the scene joined by \",\"; empty for an empty scene", "",
     kBoxAndBall, "VeyraGetObjects Rectangle1 [ObjectList]", "", kNone},
    {kScreenshot, "the rendered picture as a PNG data URL (data:image/png;base64,...)", "", kBox,
     "VeyraScreenshot Rectangle1 [Screenshot]", "", kNone},
    // Advanced
    {kExecute, "the script's value: a text as it stands, a number, true or false as written, "
     "an object or array as JSON, null when it has none",
     "", kBox, "VeyraExecute Rectangle1 \"objects['box1'].position.y = 1; 'moved'\" [Result]", "", kDrawn},
    {kLoadHTML, "", "whatever the loaded page posts with chrome.webview.postMessage", "",
     "VeyraLoadHTML Rectangle1 \"[PubDir]models/custom.html\"", "", kNone},
    {kLoadScript, "", "", "", "VeyraLoadScript Rectangle1 \"[PubDir]models/setup.js\"", kSettle, kDrawn},
    // Editor
    {kEditHTML, "no variable is written: when the editor ends with a saved file, slot 1 itself is "
     "given the file's path, and Run loads the file into the scene", "", "", "VeyraEditHTML Rectangle1 [HTMLFile]", "", kNone},
    {kEditScript, "no variable is written: when the editor ends with a saved file, slot 1 itself "
     "is given the file's path, and Run runs the script in the scene", "", "", "VeyraEditScript Rectangle1 [ScriptFile]", "", kNone},
    // Physics
    {kEnablePhysics, "",
     "\"physics:enabled\"; \"error:Cannon.js not loaded\" when the physics library is missing",
     "VeyraCreatePlane Rectangle1 floor 10 10 888888\nVeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
     "VeyraSetPosition Rectangle1 ball 0 2 0",
     "VeyraEnablePhysics Rectangle1 0 -9.82 0",
     "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3\n"
     "VeyraAddPhysicsBody Rectangle1 ball sphere 1 0.5 0.6\nwait 3000",
     kDrawn},
    {kSetGravity, "", "", kFloorAndBall, "VeyraSetGravity Rectangle1 0 -2 0", kFall, kDrawn},
    {kDisablePhysics, "", "", kFloorAndBall, "VeyraDisablePhysics Rectangle1", kFall, kDrawn},
    {kAddPhysicsBody, "",
     "",
     "VeyraCreatePlane Rectangle1 floor 10 10 888888\nVeyraCreateBox Rectangle1 box1 1 1 1 ff0000\n"
     "VeyraSetPosition Rectangle1 box1 0 2 0\nVeyraEnablePhysics Rectangle1 0 -9.82 0\n"
     "VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3",
     "VeyraAddPhysicsBody Rectangle1 box1 box 1 0.5 0.3", kFall, kDrawn},
    {kRemovePhysicsBody, "", "", kFloorAndBall, "VeyraRemovePhysicsBody Rectangle1 ball", kFall, kDrawn},
    {kApplyForce, "", "", kFloorAndBall, "VeyraApplyForce Rectangle1 ball 50 0 0", kFall, kDrawn},
    {kApplyImpulse, "", "", kFloorAndBall, "VeyraApplyImpulse Rectangle1 ball 2 0 0", kFall, kDrawn},
    {kSetVelocity, "", "", kFloorAndBall, "VeyraSetVelocity Rectangle1 ball 2 0 0", kFall, kDrawn},
    {kFreezeBody, "", "", kFloorAndBall, "VeyraFreezeBody Rectangle1 ball", "", kNone},
    {kGetVelocity, "vx,vy,vz of the body, three decimals each; \"0,0,0\" when the object has no body",
     "", kFloorAndBall, "VeyraGetVelocity Rectangle1 ball [Velocity]", "", kNone},
    {kSyncPhysics, "", "", kFloorAndBall,
     "VeyraSyncPhysics Rectangle1 ball", "", kNone},
    // Game
    {kEnableKeyboard, "",
     "\"keydown:<code>:<key>\" when a key goes down (once while it is held) and "
     "\"keyup:<code>:<key>\" when it is released, such as keydown:ArrowLeft:ArrowLeft",
     "", "VeyraEnableKeyboard Rectangle1 True", "", kNone},
    {kIsKeyDown, "true or false", "", "VeyraEnableKeyboard Rectangle1 True",
     "VeyraIsKeyDown Rectangle1 ArrowLeft \"\" [KeyDown]", "", kNone},
    {kGetKeysDown, "the held keys joined by \",\", each by its code and by its key in lower case "
     "(such as KeyA,a); empty when none is held",
     "", "VeyraEnableKeyboard Rectangle1 True", "VeyraGetKeysDown Rectangle1 [KeysDown]", "", kNone},
    {kMoveObject, "", "", kPlayer, "VeyraMoveObject Rectangle1 player 1 0 -1", "", kDrawn},
    {kCheckCollision, "true when the two objects' bounding boxes overlap or touch, else false", "",
     kPlayerAndEnemy, "VeyraCheckCollision Rectangle1 player enemy [Collision]", "", kNone},
    {kCheckCollisionRadius, "true when the objects' positions are at most the radius apart, else false",
     "", kPlayerAndEnemy, "VeyraCheckCollisionRadius Rectangle1 player enemy 1 [Collision]", "", kNone},
    {kSetGroup, "", "", kPlayerAndEnemy, "VeyraSetGroup Rectangle1 enemy enemies", "", kNone},
    {kRemoveFromGroup, "", "", kGroup, "VeyraRemoveFromGroup Rectangle1 enemy2 enemies", "", kNone},
    {kCheckGroupCollision, "the names of the group's objects whose bounding boxes touch the object's, "
     "joined by \",\"; empty when none does",
     "", kGroup, "VeyraCheckGroupCollision Rectangle1 player enemies [Hits]", "", kNone},
    {kGetGroup, "the group's object names joined by \",\"; empty for an empty or unknown group", "",
     kGroup, "VeyraGetGroup Rectangle1 enemies [Objects]", "", kNone},
    {kCloneObject, "", "", kPlayerAndEnemy, "VeyraCloneObject Rectangle1 enemy enemy2 -1.5 0 0", "", kDrawn},
    {kObjectExists, "the text true or false", "", kBox, "VeyraObjectExists Rectangle1 box1 [Exists]", "",
     kNone},
    {kCountGroup, "how many objects the group holds; 0 for an unknown group", "", kGroup,
     "VeyraCountGroup Rectangle1 enemies [Count]", "", kNone},
    // Particles
    {kCreateParticles, "", "", "", "VeyraCreateParticles Rectangle1 particles1 200 ffaa00 0.1 2", kSettle,
     kDrawn},
    {kExplode, "", "", "", "VeyraExplode Rectangle1 explosion1 0 0 0 60 ff4400", "wait 200", kDrawn},
    {kRemoveParticles, "", "", kSparks, "VeyraRemoveParticles Rectangle1 particles1", "", kNone},
    // Sprites
    {kCreateSprite, "", "", "", "VeyraCreateSprite Rectangle1 sprite1 \"[PubDir]models/checker.png\" 2 2",
     kSettle, kDrawn},
    {kCreateColorSprite, "", "", "", "VeyraCreateColorSprite Rectangle1 sprite1 ffcc00 1 1", "", kDrawn},
    {kSetSpriteOpacity, "", "", kSprite, "VeyraSetSpriteOpacity Rectangle1 sprite1 0.3", "", kDrawn},
    // Lines
    {kCreateLine, "", "", "", "VeyraCreateLine Rectangle1 line1 -2 0 0 2 1", "", kDrawn},
    {kUpdateLine, "", "", kLine, "VeyraUpdateLine Rectangle1 line1 -2 1 0 2 -1", "", kDrawn},
    {kSetLineColor, "", "", kLine, "VeyraSetLineColor Rectangle1 line1 ff4444", "", kDrawn},
    {kRemoveLine, "", "", kLine, "VeyraRemoveLine Rectangle1 line1", "", kNone},
    // Text
    {kCreateText, "", "", "", "VeyraCreateText Rectangle1 text1 \"Hello World\" 1 ffffff 0 1", "", kDrawn},
    {kUpdateText, "", "", kText, "VeyraUpdateText Rectangle1 text1 \"Score: 10\" ffcc00", "", kDrawn},
    {kRemoveText, "", "", kText, "VeyraRemoveText Rectangle1 text1", "", kNone},
    // Parenting
    {kAttachTo, "", "",
     "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraCreateCone Rectangle1 weapon 0.2 1 ffff00\n"
     "VeyraSetPosition Rectangle1 weapon 0.8 0 0",
     "VeyraAttachTo Rectangle1 weapon player", "VeyraSetRotation Rectangle1 player 0 0 30", kDrawn},
    {kDetach, "", "", kParented, "VeyraDetach Rectangle1 weapon", "VeyraSetRotation Rectangle1 player 0 0 30",
     kDrawn},
    {kGetParent, "the parent object's name; empty when the object hangs directly in the scene", "",
     kParented, "VeyraGetParent Rectangle1 weapon [ParentName]", "", kNone},
    {kGetChildren, "the names of every object below it, at any depth, joined by \",\"; empty when "
     "none", "", kParented, "VeyraGetChildren Rectangle1 player [Children]", "", kNone},
    // Raycast
    {kRaycast, "name,x,y,z of the nearest object under that point of the scene (coordinates with "
     "three decimals, \"unknown\" for a part without a name of its own); empty when nothing is hit",
     "", kBox, "VeyraRaycast Rectangle1 160 100 [Hit]", "", kNone},
    {kRaycastCenter, "name,distance of the nearest object at the centre of the view (three "
     "decimals); empty when nothing is hit",
     "", kBox, "VeyraRaycastCenter Rectangle1 [Hit]", "", kNone},
    {kLookAt, "", "", "VeyraCreateCone Rectangle1 enemy 0.4 1.5 ffff00",
     "VeyraLookAt Rectangle1 enemy 0 3 6", "", kDrawn},
    // Smooth Movement
    {kSmoothMove, "", "", kPlayer, "VeyraSmoothMove Rectangle1 player right", kSettle, kDrawn},
    {kSmoothStop, "", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraSmoothMove Rectangle1 player right",
     "VeyraSmoothStop Rectangle1 player", "", kNone},
    {kSmoothSpeed, "", "", kPlayer, "VeyraSmoothSpeed Rectangle1 0.05", "", kNone},
    {kTargetMove, "", "", kPlayer, "VeyraTargetMove Rectangle1 player 2 -2 0.1", "wait 1000", kDrawn},
    {kTargetStop, "", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraTargetMove Rectangle1 player 2 -2 0.1",
     "VeyraTargetStop Rectangle1 player", "", kNone},
    {kClampPos, "", "", "VeyraCreateBox Rectangle1 player 1 1 1 3399ff\nVeyraSetPosition Rectangle1 player 9 0 0",
     "VeyraClampPos Rectangle1 player -2 2 -2 2", "", kDrawn},
    {kGetPosX, "the x position, three decimals; \"0\" when the name is not in the scene", "", kPlayer,
     "VeyraGetPosX Rectangle1 player [PosX]", "", kNone},
    {kGetPosZ, "the z position, three decimals; \"0\" when the name is not in the scene", "", kPlayer,
     "VeyraGetPosZ Rectangle1 player [PosZ]", "", kNone},
};

// Being constexpr, the index is worked out at compile time from the finished table, so it has to
// stand below kNotes, and adding or moving a row needs no second edit here.
constexpr catalogue::IdIndex kNoteIndex = catalogue::BuildIdIndex(kNotes);

}  // namespace

// Points at the first of NoteCount() rows. The table has no end marker, so a caller walking it
// must stop at that count. The rows are static constants and stay valid for the whole run.
const ActionNote* Notes() { return kNotes; }
// std::size takes the count from the array's type, so it follows the table by itself. It works
// only where kNotes is visible as an array, not on the pointer that Notes() returns.
std::size_t NoteCount() { return std::size(kNotes); }
// The table and the index must be passed as a pair, since kNoteIndex was built from the rows of
// kNotes and fits no other table. The id is handed on unchecked, so an id without a row is left to
// FindRow.
const ActionNote* FindNote(int id) { return catalogue::FindRow(kNotes, kNoteIndex, id); }

}  // namespace reference
