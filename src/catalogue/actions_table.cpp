// The catalogue in registration order: 19 category headers, each followed by its actions.
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "catalogue/id_index.h"

namespace catalogue {
namespace {

using namespace ids;

// Builds a category row in the same Entry type as the actions, so that one array can hold both and
// keep their order. Id 0 marks it as a header, since the action ids start at 1. The hint is an
// empty text, not null, and the count of 0 says that the row has no slots, even though its array
// physically holds kMaxSlots zeros.
constexpr Entry Header(const char* caption) { return Entry{0, caption, "", {kHeaderCode}, 0}; }

// Builds an action row from its type codes, listed in slot order with the rectangle's 8 first. The
// code's position is the slot number used when the action runs: in {8, 1, 3, 6} slot 0 is the
// rectangle, slot 1 a text, slot 2 a number and slot 3 the result variable. Reordering the codes
// of a row therefore changes what each slot means and must go together with the code that reads
// those slots. The name and hint are kept as pointers, which suits the string literals passed in
// the table.
constexpr Entry Action(int id, const char* name, const char* hint,
                       std::initializer_list<unsigned char> typeCodes) {
  // Because kEntries is constexpr, this check runs while the table is being compiled. A row with
  // seven codes passes, while one with eight reaches the throw, which is not allowed in a constant
  // expression, so the build stops at that row. Nothing is thrown at run time for the table. The
  // check has to come before the copy loop, which relies on the codes fitting into the array.
  if (typeCodes.size() > kMaxSlots) throw std::length_error("too many parameter slots");
  // The empty braces set every type code to 0, so slots beyond the given ones have a defined
  // value; constant evaluation needs that as well, since the whole entry is copied into the table.
  // The cast is required because size() returns std::size_t, and braces reject an implicit
  // narrowing to int.
  Entry entry{id, name, hint, {}, static_cast<int>(typeCodes.size())};
  int slot = 0;
  // Copies the codes to the front of the array and leaves the rest at 0. For kCreate, {8, 1}
  // becomes 8, 1, 0, 0, 0, 0, 0 with a count of 2. The trailing zeros equal kHeaderCode, so code
  // that walks the slots has to stop at count and not treat the zeros as further slots.
  for (unsigned char code : typeCodes) entry.typeCodes[slot++] = code;
  // Returned by value, so each row in kEntries is a complete Entry of its own and refers to
  // neither the local variable nor the initializer list.
  return entry;
}

// clang-format off
constexpr Entry kEntries[] = {
    Header("Veyra - Scene"),
    Action(kCreate, "VeyraCreate", "Create 3D scene in Rectangle", {8, 1}),
    Action(kDelete, "VeyraDelete", "Remove 3D scene", {8}),
    Action(kBackground, "VeyraBackground", "Set background color", {8, 1}),

    Header("Veyra - Objects"),
    Action(kCreateBox, "VeyraCreateBox", "Create box", {8, 1, 3, 3, 3, 1}),
    Action(kCreateSphere, "VeyraCreateSphere", "Create sphere", {8, 1, 3, 1}),
    Action(kCreateCylinder, "VeyraCreateCylinder", "Create cylinder", {8, 1, 3, 3, 3, 1}),
    Action(kCreatePlane, "VeyraCreatePlane", "Create plane", {8, 1, 3, 3, 1}),
    Action(kCreateCone, "VeyraCreateCone", "Create cone", {8, 1, 3, 3, 1}),
    Action(kCreateTorus, "VeyraCreateTorus", "Create torus/donut", {8, 1, 3, 3, 1}),
    Action(kRemove, "VeyraRemove", "Remove object", {8, 1}),
    Action(kClear, "VeyraClear", "Clear all objects", {8}),
    Action(kSetVisible, "VeyraSetVisible", "Show/hide object", {8, 1, 1}),

    Header("Veyra - Transform"),
    Action(kSetPosition, "VeyraSetPosition", "Set position", {8, 1, 3, 3, 3}),
    Action(kSetRotation, "VeyraSetRotation", "Set rotation (degrees)", {8, 1, 3, 3, 3}),
    Action(kSetScale, "VeyraSetScale", "Set scale", {8, 1, 3, 3, 3}),
    Action(kSetColor, "VeyraSetColor", "Set color", {8, 1, 1}),
    Action(kSetOpacity, "VeyraSetOpacity", "Set opacity (0-1)", {8, 1, 1}),
    Action(kSetPivot, "VeyraSetPivot", "Set pivot/origin offset", {8, 1, 3, 3, 3}),
    Action(kRotateAroundPivot, "VeyraRotateAroundPivot", "Rotate around pivot point", {8, 1, 3, 3, 3, 3, 3}),
    Action(kCreatePivotGroup, "VeyraCreatePivotGroup", "Create pivot group for object", {8, 1, 1, 3, 3, 3}),

    Header("Veyra - Textures"),
    Action(kSetTexture, "VeyraSetTexture", "Apply texture image", {8, 1, 1}),
    Action(kSetTextureRepeat, "VeyraSetTextureRepeat", "Tile texture", {8, 1, 1, 1}),

    Header("Veyra - Camera"),
    Action(kCameraPosition, "VeyraCameraPosition", "Camera position", {8, 3, 3, 3}),
    Action(kCameraTarget, "VeyraCameraTarget", "Camera look at", {8, 3, 3, 3}),
    Action(kCameraReset, "VeyraCameraReset", "Reset camera", {8}),
    Action(kZoom, "VeyraZoom", "Zoom camera", {8, 3}),
    Action(kPan, "VeyraPan", "Pan camera", {8, 3, 3}),
    Action(kMouseControl, "VeyraMouseControl", "Enable mouse orbit/zoom", {8, 1}),
    Action(kEnableClick, "VeyraEnableClick", "Enable click detection", {8, 1}),

    Header("Veyra - Animation"),
    Action(kRotate, "VeyraRotate", "Rotate continuously", {8, 1, 3, 3, 3}),
    Action(kStopRotate, "VeyraStopRotate", "Stop rotation", {8, 1}),
    Action(kStopAll, "VeyraStopAll", "Stop all animations", {8}),
    Action(kMoveTo, "VeyraMoveTo", "Animate move to position", {8, 1, 3, 3, 3, 3}),
    Action(kOrbit, "VeyraOrbit", "Orbit around point", {8, 1, 3, 3, 3, 1, 3}),
    Action(kBounce, "VeyraBounce", "Bounce animation", {8, 1, 1, 1}),
    Action(kFloat, "VeyraFloat", "Float up/down animation", {8, 1, 1, 1}),
    Action(kCameraMoveTo, "VeyraCameraMoveTo", "Animate camera to position", {8, 3, 3, 3, 3}),
    Action(kCameraOrbit, "VeyraCameraOrbit", "Auto-orbit camera", {8, 3}),
    Action(kStopCameraAnim, "VeyraStopCameraAnim", "Stop camera animation", {8}),

    Header("Veyra - Models"),
    Action(kLoadModel, "VeyraLoadModel", "Load GLTF/GLB model", {8, 1, 1, 3}),
    Action(kLoadOBJ, "VeyraLoadOBJ", "Load OBJ model", {8, 1, 1, 1, 3}),
    Action(kPlayModelAnim, "VeyraPlayModelAnim", "Play model animation", {8, 1, 1}),
    Action(kStopModelAnim, "VeyraStopModelAnim", "Stop model animation", {8, 1}),
    Action(kGetModelAnims, "VeyraGetModelAnims", "Get animation list", {8, 1, 6}),
    Action(kLoadSTL, "VeyraLoadSTL", "Load STL model", {8, 1, 1, 3, 1}),
    Action(kLoadPLY, "VeyraLoadPLY", "Load PLY model", {8, 1, 1, 3, 1}),
    Action(kLoadFBX, "VeyraLoadFBX", "Load FBX model", {8, 1, 1, 3}),
    Action(kLoad3DS, "VeyraLoad3DS", "Load 3DS model", {8, 1, 1, 3}),
    Action(kLoadSVG, "VeyraLoadSVG", "Load SVG file", {8, 1, 1, 3, 1, 3}),

    Header("Veyra - Info"),
    Action(kGetPosition, "VeyraGetPosition", "Get object position", {8, 1, 6}),
    Action(kGetRotation, "VeyraGetRotation", "Get object rotation", {8, 1, 6}),
    Action(kGetBounds, "VeyraGetBounds", "Get object size", {8, 1, 6}),
    Action(kGetDistance, "VeyraGetDistance", "Get distance between objects", {8, 1, 1, 6}),
    Action(kGetObjects, "VeyraGetObjects", "Get object list", {8, 6}),
    Action(kScreenshot, "VeyraScreenshot", "Save screenshot to file", {8, 1}),

    Header("Veyra - Advanced"),
    Action(kExecute, "VeyraExecute", "Execute JavaScript", {8, 1, 6}),
    Action(kLoadHTML, "VeyraLoadHTML", "Load custom HTML scene", {8, 1}),
    Action(kLoadScript, "VeyraLoadScript", "Load and run JS file", {8, 1}),

    Header("Veyra - Editor"),
    Action(kEditHTML, "VeyraEditHTML", "Open HTML Editor", {8, 1}),
    Action(kEditScript, "VeyraEditScript", "Open Script Editor", {8, 1}),

    Header("Veyra - Physics"),
    Action(kEnablePhysics, "VeyraEnablePhysics", "Enable physics simulation", {8, 3, 3, 3}),
    Action(kSetGravity, "VeyraSetGravity", "Set gravity vector", {8, 3, 3, 3}),
    Action(kDisablePhysics, "VeyraDisablePhysics", "Disable physics", {8}),
    Action(kAddPhysicsBody, "VeyraAddPhysicsBody", "Add physics to object", {8, 1, 3, 3, 3, 1}),
    Action(kRemovePhysicsBody, "VeyraRemovePhysicsBody", "Remove physics from object", {8, 1}),
    Action(kApplyForce, "VeyraApplyForce", "Apply force to object", {8, 1, 3, 3, 3}),
    Action(kApplyImpulse, "VeyraApplyImpulse", "Apply instant impulse", {8, 1, 3, 3, 3}),
    Action(kSetVelocity, "VeyraSetVelocity", "Set object velocity", {8, 1, 3, 3, 3}),
    Action(kFreezeBody, "VeyraFreezeBody", "Stop object movement", {8, 1}),
    Action(kGetVelocity, "VeyraGetVelocity", "Get object velocity", {8, 1, 6}),
    Action(kSyncPhysics, "VeyraSyncPhysics", "Sync kinematic body position", {8, 1}),

    Header("Veyra - Game"),
    Action(kEnableKeyboard, "VeyraEnableKeyboard", "Enable keyboard input", {8, 1}),
    Action(kIsKeyDown, "VeyraIsKeyDown", "Check if key is pressed", {8, 1, 1, 6}),
    Action(kGetKeysDown, "VeyraGetKeysDown", "Get all pressed keys", {8, 6}),
    Action(kMoveObject, "VeyraMoveObject", "Move object by delta", {8, 1, 3, 3, 3}),
    Action(kCheckCollision, "VeyraCheckCollision", "Check collision between two objects", {8, 1, 1, 6}),
    Action(kCheckCollisionRadius, "VeyraCheckCollisionRadius", "Check collision by distance",
           {8, 1, 1, 3, 6}),
    Action(kSetGroup, "VeyraSetGroup", "Add object to collision group", {8, 1, 1}),
    Action(kRemoveFromGroup, "VeyraRemoveFromGroup", "Remove object from group", {8, 1, 1}),
    Action(kCheckGroupCollision, "VeyraCheckGroupCollision", "Check collision with group", {8, 1, 1, 6}),
    Action(kGetGroup, "VeyraGetGroup", "Get objects in group", {8, 1, 6}),
    Action(kCloneObject, "VeyraCloneObject", "Clone/duplicate object", {8, 1, 3, 3, 3, 1}),
    Action(kObjectExists, "VeyraObjectExists", "Check if object exists", {8, 1, 6}),
    Action(kCountGroup, "VeyraCountGroup", "Count objects in group", {8, 1, 6}),

    Header("Veyra - Particles"),
    Action(kCreateParticles, "VeyraCreateParticles", "Create particle system", {8, 1, 3, 3, 3, 1}),
    Action(kExplode, "VeyraExplode", "Create explosion effect", {8, 1, 3, 3, 3, 1, 1}),
    Action(kRemoveParticles, "VeyraRemoveParticles", "Remove particle system", {8, 1}),

    Header("Veyra - Sprites"),
    Action(kCreateSprite, "VeyraCreateSprite", "Create 2D sprite (image)", {8, 1, 3, 3, 1}),
    Action(kCreateColorSprite, "VeyraCreateColorSprite", "Create colored sprite", {8, 1, 3, 3, 1}),
    Action(kSetSpriteOpacity, "VeyraSetSpriteOpacity", "Set sprite transparency", {8, 1, 3}),

    Header("Veyra - Lines"),
    Action(kCreateLine, "VeyraCreateLine", "Create line between points", {8, 1, 3, 3, 3, 1, 3}),
    Action(kUpdateLine, "VeyraUpdateLine", "Update line endpoints", {8, 1, 3, 3, 3, 3, 3}),
    Action(kSetLineColor, "VeyraSetLineColor", "Set line color", {8, 1, 1}),
    Action(kRemoveLine, "VeyraRemoveLine", "Remove line", {8, 1}),

    Header("Veyra - Text"),
    Action(kCreateText, "VeyraCreateText", "Create 3D text label", {8, 1, 3, 3, 3, 1, 3}),
    Action(kUpdateText, "VeyraUpdateText", "Update text content", {8, 1, 1, 1}),
    Action(kRemoveText, "VeyraRemoveText", "Remove text", {8, 1}),

    Header("Veyra - Parenting"),
    Action(kAttachTo, "VeyraAttachTo", "Attach child to parent", {8, 1, 1}),
    Action(kDetach, "VeyraDetach", "Detach from parent", {8, 1}),
    Action(kGetParent, "VeyraGetParent", "Get parent object name", {8, 1, 6}),
    Action(kGetChildren, "VeyraGetChildren", "Get child objects", {8, 1, 6}),

    Header("Veyra - Raycast"),
    Action(kRaycast, "VeyraRaycast", "Raycast at screen position", {8, 3, 3, 6}),
    Action(kRaycastCenter, "VeyraRaycastCenter", "Raycast from camera center", {8, 6}),
    Action(kLookAt, "VeyraLookAt", "Make object look at point", {8, 1, 3, 3, 3}),

    Header("Veyra - Smooth Movement"),
    Action(kSmoothMove, "VeyraSmoothMove", "Start smooth movement", {8, 1, 1}),
    Action(kSmoothStop, "VeyraSmoothStop", "Stop smooth movement", {8, 1}),
    Action(kSmoothSpeed, "VeyraSmoothSpeed", "Set smooth movement speed", {8, 3}),
    Action(kTargetMove, "VeyraTargetMove", "Move towards target XZ", {8, 1, 3, 3, 3}),
    Action(kTargetStop, "VeyraTargetStop", "Stop target movement", {8, 1}),
    Action(kClampPos, "VeyraClampPos", "Clamp position to bounds", {8, 1, 3, 3, 3, 3}),
    Action(kGetPosX, "VeyraGetPosX", "Get X position", {8, 1, 6}),
    Action(kGetPosZ, "VeyraGetPosZ", "Get Z position", {8, 1, 6}),
};
// clang-format on

constexpr IdIndex kActionIndex = BuildIdIndex(kEntries);

}  // namespace

// Points at the first row of a constant array with static storage, so callers may keep the pointer
// and must not free it. No end marker follows the last row; EntryCount gives the limit. Headers
// stand among the actions: row 0 is the Scene header, rows 1 to 3 are its actions and row 4 is the
// Objects header. A walk must expect both kinds and can tell them apart by id 0.
const Entry* Entries() { return kEntries; }

// Counts rows, headers included, so it is neither the number of actions nor the highest id.
// std::size takes the length from the array type, which means that a row added to or removed from
// kEntries is reflected here without a separate constant to maintain.
std::size_t EntryCount() { return std::size(kEntries); }

// Looks the id up through kActionIndex, which is built at compile time from the same array, so the
// two must stay paired. An id is not a row number: kCreateBox has id 10 but stands in row 5. Nor
// are the rows sorted by id, since 27 to 29 come before 25 and 26, and 89 comes after 99. A direct
// subscript or a binary search over kEntries would therefore find the wrong row. The result may be
// nullptr, so callers have to test it before reading a field.
const Entry* FindAction(int id) { return FindRow(kEntries, kActionIndex, id); }

}  // namespace catalogue
