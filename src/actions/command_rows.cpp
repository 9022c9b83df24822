/*
 * Holds the statement of each scripted action as a constant table: the action id, the page
 * function, the slot naming the result variable, and the arguments. FindCommandRow hands a row to
 * the builder, which writes the arguments in the order listed, so that order has to match the
 * parameters of the page function. Rows number the slots from 1, because slot 0 names the scene
 * and is no argument. An id without a row gets no command from BuildCommand, so a new scripted
 * action needs its row here.
 */
#include "actions/command_rows.h"

#include <algorithm>
#include <iterator>

#include "catalogue/action_ids.h"
#include "page/clear_statement.h"

namespace actions {
namespace {

using namespace catalogue::ids;

// Takes the parameter from a slot and writes it as a text literal. Slot(2, "1") gives the text in
// slot 2, or 1 when that slot is null. The fallback is written as a literal too, so the page
// function gets a default in the same form as a given value. With no fallback a null slot becomes
// an empty literal: removeObject then gets an empty name.
constexpr Arg Slot(int slot, const char* fallback = nullptr) { return {ArgKind::Slot, slot, fallback}; }
// The slot's text goes through scene::PathToUrl before it is written as a literal. There is no
// fallback, so a null slot is converted as the empty text. kLoadOBJ has two of these, in slots 2
// and 3, and each is converted by itself.
constexpr Arg Url(int slot) { return {ArgKind::SlotUrl, slot, nullptr}; }
// A fixed argument that no slot can change, written without quotes so that the page function gets
// a number. kCreateParticles, for example, passes slots 1 to 5 and then always the number 2.
constexpr Arg Num(const char* number) { return {ArgKind::Bare, 0, number}; }
// Builds the same kind of argument as Num; the separate name only tells the reader that the text
// is a whole statement. It has to bring its own parentheses, as in resetCamera(), because the
// builder adds none to a row without a function.
constexpr Arg Script(const char* script) { return {ArgKind::Bare, 0, script}; }
// A fixed argument written as a literal. The colour of a new line needs this: ffffff without
// quotes would be read as the name of a variable.
constexpr Arg Text(const char* text) { return {ArgKind::Text, 0, text}; }
// Puts the slot's text into the statement with no quotes or escapes. kExecute depends on that,
// since a quoted script would only be a string value and would not run. A null slot gives an empty
// statement.
constexpr Arg Verbatim(int slot) { return {ArgKind::SlotVerbatim, slot, nullptr}; }
// Written as a bare true or false, decided by LenientSwitch from the slot's text. A null slot is
// passed on as null, so the default lies in that function and not in the row. The rows for mouse
// control and clicks use this kind.
constexpr Arg Lenient(int slot) { return {ArgKind::LenientSwitch, slot, nullptr}; }
// The same output as Lenient, decided by StrictSwitch; the keyboard row uses it. The two kinds
// call different functions, so changing one for the other can change what a given text means to an
// action.
constexpr Arg Strict(int slot) { return {ArgKind::StrictSwitch, slot, nullptr}; }

// The builder reads a result variable only from a slot above 0. In the rows with a result, its
// slot comes right after the parameters: 3 for getDistance, which takes slots 1 and 2, and 1 for
// getObjectList(), which takes none. Adding a parameter to such a row therefore moves the result
// slot, and the callers of the action with it.
constexpr int kNoResult = 0;
// Being null, it makes the builder leave out the function name, the parentheses and the commas.
constexpr const char* kScript = nullptr;  // the row's one argument is the whole script

// Fills parameters of the page function for which the action has no slot. With all its slots null,
// kCreateBox gives createBox with the literals box, 1, 1, 1 and ff0000, followed by the bare
// numbers 0, 0, 0. The zeros have to stay at the end of that row, as the function tells its
// arguments apart by position.
constexpr Arg kZero = Num("0");

// clang-format off
constexpr CommandRow kRows[] = {
    // Scene
    {kBackground, "setBackground", kNoResult, {Slot(1, "1a1a2e")}},
    // Objects
    {kCreateBox, "createBox", kNoResult,
     {Slot(1, "box"), Slot(2, "1"), Slot(3, "1"), Slot(4, "1"), Slot(5, "ff0000"), kZero, kZero, kZero}},
    {kCreateSphere, "createSphere", kNoResult,
     {Slot(1, "sphere"), Slot(2, "1"), Slot(3, "00ff00"), kZero, kZero, kZero}},
    {kCreateCylinder, "createCylinder", kNoResult,
     {Slot(1, "cyl"), Slot(2, "0.5"), Slot(3, "0.5"), Slot(4, "1"), Slot(5, "0000ff"), kZero, kZero, kZero}},
    {kCreatePlane, "createPlane", kNoResult,
     {Slot(1, "plane"), Slot(2, "10"), Slot(3, "10"), Slot(4, "888888"), kZero, kZero, kZero}},
    {kCreateCone, "createCone", kNoResult,
     {Slot(1, "cone"), Slot(2, "0.5"), Slot(3, "1"), Slot(4, "ffff00"), kZero, kZero, kZero}},
    {kCreateTorus, "createTorus", kNoResult,
     {Slot(1, "torus"), Slot(2, "1"), Slot(3, "0.3"), Slot(4, "ff00ff"), kZero, kZero, kZero}},
    {kRemove, "removeObject", kNoResult, {Slot(1)}},
    {kClear, kScript, kNoResult, {Script(page::kClearStatement)}},
    {kSetVisible, "setVisible", kNoResult, {Slot(1), Slot(2, "true")}},
    // Transform
    {kSetPosition, "setPosition", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {kSetRotation, "setRotation", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {kSetScale, "setScale", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "1"), Slot(4, "1")}},
    {kSetColor, "setColor", kNoResult, {Slot(1), Slot(2, "ffffff")}},
    {kSetOpacity, "setOpacity", kNoResult, {Slot(1), Slot(2, "1")}},
    {kSetPivot, "setPivot", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {kRotateAroundPivot, "rotateAroundPivot", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "0"), Slot(6, "0"), kZero}},
    {kCreatePivotGroup, "createPivotGroup", kNoResult,
     {Slot(1), Slot(2), Slot(3, "0"), Slot(4, "0"), Slot(5, "0")}},
    // Textures
    {kSetTexture, "setTexture", kNoResult, {Slot(1), Url(2)}},
    {kSetTextureRepeat, "setTextureRepeat", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "1")}},
    // Camera
    {kCameraPosition, "setCameraPos", kNoResult, {Slot(1, "0"), Slot(2, "3"), Slot(3, "6")}},
    {kCameraTarget, "setCameraTarget", kNoResult, {Slot(1, "0"), Slot(2, "0"), Slot(3, "0")}},
    {kCameraReset, kScript, kNoResult, {Script("resetCamera()")}},
    {kZoom, "zoomCamera", kNoResult, {Slot(1, "0.8")}},
    {kPan, "panCamera", kNoResult, {Slot(1, "0"), Slot(2, "0")}},
    {kMouseControl, "enableMouse", kNoResult, {Lenient(1)}},
    {kEnableClick, "enableClick", kNoResult, {Lenient(1)}},
    // Animation
    {kRotate, "rotateAnim", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "1"), Slot(4, "0")}},
    {kStopRotate, "stopAnim", kNoResult, {Slot(1)}},
    {kStopAll, kScript, kNoResult, {Script("stopAllAnims()")}},
    {kMoveTo, "moveTo", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1000")}},
    {kOrbit, "orbitAnim", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "2"), Slot(6, "1")}},
    {kBounce, "bounceAnim", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "2")}},
    {kFloat, "floatAnim", kNoResult, {Slot(1), Slot(2, "0.5"), Slot(3, "1")}},
    {kCameraMoveTo, "cameraMoveTo", kNoResult, {Slot(1, "0"), Slot(2, "3"), Slot(3, "6"), Slot(4, "1000")}},
    {kCameraOrbit, "cameraOrbitAnim", kNoResult, {Slot(1, "1")}},
    {kStopCameraAnim, kScript, kNoResult, {Script("stopCameraAnim()")}},
    // Models
    {kLoadModel, "loadModel", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {kLoadOBJ, "loadOBJ", kNoResult, {Slot(1, "model"), Url(2), Url(3), Slot(4, "1")}},
    {kPlayModelAnim, "playModelAnim", kNoResult, {Slot(1), Slot(2)}},
    {kStopModelAnim, "stopModelAnim", kNoResult, {Slot(1)}},
    {kGetModelAnims, "getModelAnims", 2, {Slot(1)}},
    {kLoadSTL, "loadSTL", kNoResult, {Slot(1, "part"), Url(2), Slot(3, "1"), Slot(4, "cccccc")}},
    {kLoadPLY, "loadPLY", kNoResult, {Slot(1, "scan"), Url(2), Slot(3, "1"), Slot(4, "cccccc")}},
    {kLoadFBX, "loadFBX", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {kLoad3DS, "load3DS", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {kLoadSVG, "loadSVG", kNoResult, {Slot(1, "logo"), Url(2), Slot(3, "0.01"), Slot(4), Slot(5, "0.2")}},
    // Info
    {kGetPosition, "getPosition", 2, {Slot(1)}},
    {kGetRotation, "getRotation", 2, {Slot(1)}},
    {kGetBounds, "getBounds", 2, {Slot(1)}},
    {kGetDistance, "getDistance", 3, {Slot(1), Slot(2)}},
    {kGetObjects, kScript, 1, {Script("getObjectList()")}},
    {kScreenshot, kScript, 1, {Script("screenshot()")}},
    // Advanced: the author's own script
    {kExecute, kScript, 2, {Verbatim(1)}},
    // Physics
    {kEnablePhysics, "enablePhysics", kNoResult, {Slot(1, "0"), Slot(2, "-9.82"), Slot(3, "0")}},
    {kSetGravity, "setGravity", kNoResult, {Slot(1, "0"), Slot(2, "-9.82"), Slot(3, "0")}},
    {kDisablePhysics, kScript, kNoResult, {Script("disablePhysics()")}},
    {kAddPhysicsBody, "addPhysicsBody", kNoResult,
     {Slot(1), Slot(2, "box"), Slot(3, "1"), Slot(4, "0.5"), Slot(5, "0.3")}},
    {kRemovePhysicsBody, "removePhysicsBody", kNoResult, {Slot(1)}},
    {kApplyForce, "applyForce", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "10"), Slot(4, "0")}},
    {kApplyImpulse, "applyImpulse", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "10"), Slot(4, "0")}},
    {kSetVelocity, "setVelocity", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {kFreezeBody, "freezeBody", kNoResult, {Slot(1)}},
    {kGetVelocity, "getVelocity", 2, {Slot(1)}},
    {kSyncPhysics, "syncPhysicsBody", kNoResult, {Slot(1)}},
    // Game
    {kEnableKeyboard, "enableKeyboard", kNoResult, {Strict(1)}},
    {kIsKeyDown, "isKeyDown", 3, {Slot(1)}},
    {kGetKeysDown, kScript, 1, {Script("getKeysDown()")}},
    {kMoveObject, "moveObject", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {kCheckCollision, "checkCollision", 3, {Slot(1), Slot(2)}},
    {kCheckCollisionRadius, "checkCollisionRadius", 4, {Slot(1), Slot(2), Slot(3, "1")}},
    {kSetGroup, "setGroup", kNoResult, {Slot(1), Slot(2)}},
    {kRemoveFromGroup, "removeFromGroup", kNoResult, {Slot(1), Slot(2)}},
    {kCheckGroupCollision, "checkGroupCollision", 3, {Slot(1), Slot(2)}},
    {kGetGroup, "getGroup", 2, {Slot(1)}},
    {kCloneObject, "cloneObject", kNoResult,
     {Slot(1), Slot(2, "clone"), Slot(3, "0"), Slot(4, "0"), Slot(5, "0")}},
    {kObjectExists, "objectExists", 2, {Slot(1)}},
    {kCountGroup, "countGroup", 2, {Slot(1)}},
    // Particles
    {kCreateParticles, "createParticles", kNoResult,
     {Slot(1, "particles"), Slot(2, "50"), Slot(3, "ffaa00"), Slot(4, "0.1"), Slot(5, "2"), Num("2")}},
    {kExplode, "explode", kNoResult,
     {Slot(1, "explosion"), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "30"), Slot(6, "ff4400"),
      Num("5"), Num("1")}},
    {kRemoveParticles, "removeParticles", kNoResult, {Slot(1)}},
    // Sprites
    {kCreateSprite, "createSprite", kNoResult, {Slot(1, "sprite"), Url(2), Slot(3, "1"), Slot(4, "1")}},
    {kCreateColorSprite, "createColorSprite", kNoResult,
     {Slot(1, "sprite"), Slot(2, "ffffff"), Slot(3, "1"), Slot(4, "1")}},
    {kSetSpriteOpacity, "setSpriteOpacity", kNoResult, {Slot(1), Slot(2, "1")}},
    // Lines: the end point's z is 0; a new line is white and 1 wide
    {kCreateLine, "createLine", kNoResult,
     {Slot(1, "line"), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1"), Slot(6, "1"), kZero,
      Text("ffffff"), Num("1")}},
    {kUpdateLine, "updateLine", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1"), Slot(6, "1"), kZero}},
    {kSetLineColor, "setLineColor", kNoResult, {Slot(1), Slot(2, "ffffff")}},
    {kRemoveLine, "removeLine", kNoResult, {Slot(1)}},
    // Text labels: z is 0
    {kCreateText, "createText3D", kNoResult,
     {Slot(1, "text"), Slot(2, "Hello"), Slot(3, "1"), Slot(4, "ffffff"), Slot(5, "0"), Slot(6, "2"), kZero}},
    {kUpdateText, "updateText3D", kNoResult, {Slot(1), Slot(2), Slot(3, "ffffff")}},
    {kRemoveText, "removeText3D", kNoResult, {Slot(1)}},
    // Parenting
    {kAttachTo, "attachTo", kNoResult, {Slot(1), Slot(2)}},
    {kDetach, "detach", kNoResult, {Slot(1)}},
    {kGetParent, "getParent", 2, {Slot(1)}},
    {kGetChildren, "getChildren", 2, {Slot(1)}},
    // Raycast
    {kRaycast, "raycast", 3, {Slot(1, "400"), Slot(2, "300")}},
    {kRaycastCenter, kScript, 1, {Script("raycastFromCamera()")}},
    {kLookAt, "lookAt", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    // Smooth Movement
    {kSmoothMove, "setSmoothMove", kNoResult, {Slot(1), Slot(2)}},
    {kSmoothStop, "stopSmoothMove", kNoResult, {Slot(1)}},
    {kSmoothSpeed, "setSmoothSpeed", kNoResult, {Slot(1, "0.15")}},
    {kTargetMove, "setTargetMove", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0.1")}},
    {kTargetStop, "stopTargetMove", kNoResult, {Slot(1)}},
    {kClampPos, "clampPosition", kNoResult,
     {Slot(1), Slot(2, "-6"), Slot(3, "6"), Slot(4, "-6"), Slot(5, "6")}},
    {kGetPosX, "getPositionX", 2, {Slot(1)}},
    {kGetPosZ, "getPositionZ", 2, {Slot(1)}},
};
// clang-format on

}  // namespace

// Gives a pointer into the constant table, which lasts as long as the program, so the caller
// neither frees nor copies the row. The result is null for an id that has no row, and the caller
// has to test for that.
const CommandRow* FindCommandRow(int actionId) {
  // Searches from the top and stops at the first match, so an id may stand in the table only once:
  // a second row with the same id would never be found. The order of the rows has no other effect
  // than the length of the search.
  auto row = std::find_if(std::begin(kRows), std::end(kRows),
                          [actionId](const CommandRow& r) { return r.id == actionId; });
  // The end of the table is no row and may not be read, so it is turned into null here.
  return row == std::end(kRows) ? nullptr : row;
}

}  // namespace actions
