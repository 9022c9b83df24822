// The catalogue in registration order: 19 category headers, each followed by its actions.
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "catalogue/catalogue.h"
#include "catalogue/id_index.h"

namespace catalogue {
namespace {

constexpr Entry Header(const char* caption) { return Entry{0, caption, "", {kHeaderCode}, 0}; }

constexpr Entry Action(int id, const char* name, const char* hint,
                       std::initializer_list<unsigned char> typeCodes) {
  if (typeCodes.size() > kMaxSlots) throw std::length_error("too many parameter slots");
  Entry entry{id, name, hint, {}, static_cast<int>(typeCodes.size())};
  int slot = 0;
  for (unsigned char code : typeCodes) entry.typeCodes[slot++] = code;
  return entry;
}

constexpr Entry kEntries[] = {
    Header("Veyra - Scene"),
    Action(1, "VeyraCreate", "Create 3D scene in Rectangle", {8, 1}),
    Action(2, "VeyraDelete", "Remove 3D scene", {8}),
    Action(3, "VeyraBackground", "Set background color", {8, 1}),

    Header("Veyra - Objects"),
    Action(10, "VeyraCreateBox", "Create box", {8, 1, 3, 3, 3, 1}),
    Action(11, "VeyraCreateSphere", "Create sphere", {8, 1, 3, 1}),
    Action(12, "VeyraCreateCylinder", "Create cylinder", {8, 1, 3, 3, 3, 1}),
    Action(13, "VeyraCreatePlane", "Create plane", {8, 1, 3, 3, 1}),
    Action(14, "VeyraCreateCone", "Create cone", {8, 1, 3, 3, 1}),
    Action(15, "VeyraCreateTorus", "Create torus/donut", {8, 1, 3, 3, 1}),
    Action(16, "VeyraRemove", "Remove object", {8, 1}),
    Action(17, "VeyraClear", "Clear all objects", {8}),
    Action(18, "VeyraSetVisible", "Show/hide object", {8, 1, 1}),

    Header("Veyra - Transform"),
    Action(20, "VeyraSetPosition", "Set position", {8, 1, 3, 3, 3}),
    Action(21, "VeyraSetRotation", "Set rotation (degrees)", {8, 1, 3, 3, 3}),
    Action(22, "VeyraSetScale", "Set scale", {8, 1, 3, 3, 3}),
    Action(23, "VeyraSetColor", "Set color", {8, 1, 1}),
    Action(24, "VeyraSetOpacity", "Set opacity (0-1)", {8, 1, 1}),
    Action(27, "VeyraSetPivot", "Set pivot/origin offset", {8, 1, 3, 3, 3}),
    Action(28, "VeyraRotateAroundPivot", "Rotate around pivot point", {8, 1, 3, 3, 3, 3, 3}),
    Action(29, "VeyraCreatePivotGroup", "Create pivot group for object", {8, 1, 1, 3, 3, 3}),

    Header("Veyra - Textures"),
    Action(25, "VeyraSetTexture", "Apply texture image", {8, 1, 1}),
    Action(26, "VeyraSetTextureRepeat", "Tile texture", {8, 1, 1, 1}),

    Header("Veyra - Camera"),
    Action(30, "VeyraCameraPosition", "Camera position", {8, 3, 3, 3}),
    Action(31, "VeyraCameraTarget", "Camera look at", {8, 3, 3, 3}),
    Action(32, "VeyraCameraReset", "Reset camera", {8}),
    Action(33, "VeyraZoom", "Zoom camera", {8, 3}),
    Action(34, "VeyraPan", "Pan camera", {8, 3, 3}),
    Action(35, "VeyraMouseControl", "Enable mouse orbit/zoom", {8, 1}),
    Action(36, "VeyraEnableClick", "Enable click detection", {8, 1}),

    Header("Veyra - Animation"),
    Action(40, "VeyraRotate", "Rotate continuously", {8, 1, 3, 3, 3}),
    Action(41, "VeyraStopRotate", "Stop rotation", {8, 1}),
    Action(42, "VeyraStopAll", "Stop all animations", {8}),
    Action(43, "VeyraMoveTo", "Animate move to position", {8, 1, 3, 3, 3, 3}),
    Action(44, "VeyraOrbit", "Orbit around point", {8, 1, 3, 3, 3, 1, 3}),
    Action(45, "VeyraBounce", "Bounce animation", {8, 1, 1, 1}),
    Action(46, "VeyraFloat", "Float up/down animation", {8, 1, 1, 1}),
    Action(47, "VeyraCameraMoveTo", "Animate camera to position", {8, 3, 3, 3, 3}),
    Action(48, "VeyraCameraOrbit", "Auto-orbit camera", {8, 3}),
    Action(49, "VeyraStopCameraAnim", "Stop camera animation", {8}),

    Header("Veyra - Models"),
    Action(60, "VeyraLoadModel", "Load GLTF/GLB model", {8, 1, 1, 3}),
    Action(61, "VeyraLoadOBJ", "Load OBJ model", {8, 1, 1, 1, 3}),
    Action(62, "VeyraPlayModelAnim", "Play model animation", {8, 1, 1}),
    Action(63, "VeyraStopModelAnim", "Stop model animation", {8, 1}),
    Action(64, "VeyraGetModelAnims", "Get animation list", {8, 1, 6}),
    Action(65, "VeyraLoadSTL", "Load STL model", {8, 1, 1, 3, 1}),
    Action(66, "VeyraLoadPLY", "Load PLY model", {8, 1, 1, 3, 1}),
    Action(67, "VeyraLoadFBX", "Load FBX model", {8, 1, 1, 3}),
    Action(68, "VeyraLoad3DS", "Load 3DS model", {8, 1, 1, 3}),
    Action(69, "VeyraLoadSVG", "Load SVG file", {8, 1, 1, 3, 1, 3}),

    Header("Veyra - Info"),
    Action(70, "VeyraGetPosition", "Get object position", {8, 1, 6}),
    Action(71, "VeyraGetRotation", "Get object rotation", {8, 1, 6}),
    Action(72, "VeyraGetBounds", "Get object size", {8, 1, 6}),
    Action(73, "VeyraGetDistance", "Get distance between objects", {8, 1, 1, 6}),
    Action(74, "VeyraGetObjects", "Get object list", {8, 6}),
    Action(75, "VeyraScreenshot", "Save screenshot to file", {8, 1}),

    Header("Veyra - Advanced"),
    Action(80, "VeyraExecute", "Execute JavaScript", {8, 1, 6}),
    Action(81, "VeyraLoadHTML", "Load custom HTML scene", {8, 1}),
    Action(82, "VeyraLoadScript", "Load and run JS file", {8, 1}),

    Header("Veyra - Editor"),
    Action(83, "VeyraEditHTML", "Open HTML Editor", {8, 1}),
    Action(84, "VeyraEditScript", "Open Script Editor", {8, 1}),

    Header("Veyra - Physics"),
    Action(90, "VeyraEnablePhysics", "Enable physics simulation", {8, 3, 3, 3}),
    Action(91, "VeyraSetGravity", "Set gravity vector", {8, 3, 3, 3}),
    Action(92, "VeyraDisablePhysics", "Disable physics", {8}),
    Action(93, "VeyraAddPhysicsBody", "Add physics to object", {8, 1, 3, 3, 3, 1}),
    Action(94, "VeyraRemovePhysicsBody", "Remove physics from object", {8, 1}),
    Action(95, "VeyraApplyForce", "Apply force to object", {8, 1, 3, 3, 3}),
    Action(96, "VeyraApplyImpulse", "Apply instant impulse", {8, 1, 3, 3, 3}),
    Action(97, "VeyraSetVelocity", "Set object velocity", {8, 1, 3, 3, 3}),
    Action(98, "VeyraFreezeBody", "Stop object movement", {8, 1}),
    Action(99, "VeyraGetVelocity", "Get object velocity", {8, 1, 6}),
    Action(89, "VeyraSyncPhysics", "Sync kinematic body position", {8, 1}),

    Header("Veyra - Game"),
    Action(100, "VeyraEnableKeyboard", "Enable keyboard input", {8, 1}),
    Action(101, "VeyraIsKeyDown", "Check if key is pressed", {8, 1, 1, 6}),
    Action(102, "VeyraGetKeysDown", "Get all pressed keys", {8, 6}),
    Action(103, "VeyraMoveObject", "Move object by delta", {8, 1, 3, 3, 3}),
    Action(104, "VeyraCheckCollision", "Check collision between two objects", {8, 1, 1, 6}),
    Action(105, "VeyraCheckCollisionRadius", "Check collision by distance", {8, 1, 1, 3, 6}),
    Action(106, "VeyraSetGroup", "Add object to collision group", {8, 1, 1}),
    Action(107, "VeyraRemoveFromGroup", "Remove object from group", {8, 1, 1}),
    Action(108, "VeyraCheckGroupCollision", "Check collision with group", {8, 1, 1, 6}),
    Action(109, "VeyraGetGroup", "Get objects in group", {8, 1, 6}),
    Action(110, "VeyraCloneObject", "Clone/duplicate object", {8, 1, 3, 3, 3, 1}),
    Action(111, "VeyraObjectExists", "Check if object exists", {8, 1, 6}),
    Action(112, "VeyraCountGroup", "Count objects in group", {8, 1, 6}),

    Header("Veyra - Particles"),
    Action(120, "VeyraCreateParticles", "Create particle system", {8, 1, 3, 3, 3, 1}),
    Action(121, "VeyraExplode", "Create explosion effect", {8, 1, 3, 3, 3, 1, 1}),
    Action(122, "VeyraRemoveParticles", "Remove particle system", {8, 1}),

    Header("Veyra - Sprites"),
    Action(125, "VeyraCreateSprite", "Create 2D sprite (image)", {8, 1, 3, 3, 1}),
    Action(126, "VeyraCreateColorSprite", "Create colored sprite", {8, 1, 3, 3, 1}),
    Action(127, "VeyraSetSpriteOpacity", "Set sprite transparency", {8, 1, 3}),

    Header("Veyra - Lines"),
    Action(130, "VeyraCreateLine", "Create line between points", {8, 1, 3, 3, 3, 1, 3}),
    Action(131, "VeyraUpdateLine", "Update line endpoints", {8, 1, 3, 3, 3, 3, 3}),
    Action(132, "VeyraSetLineColor", "Set line color", {8, 1, 1}),
    Action(133, "VeyraRemoveLine", "Remove line", {8, 1}),

    Header("Veyra - Text"),
    Action(135, "VeyraCreateText", "Create 3D text label", {8, 1, 3, 3, 3, 1, 3}),
    Action(136, "VeyraUpdateText", "Update text content", {8, 1, 1, 1}),
    Action(137, "VeyraRemoveText", "Remove text", {8, 1}),

    Header("Veyra - Parenting"),
    Action(140, "VeyraAttachTo", "Attach child to parent", {8, 1, 1}),
    Action(141, "VeyraDetach", "Detach from parent", {8, 1}),
    Action(142, "VeyraGetParent", "Get parent object name", {8, 1, 6}),
    Action(143, "VeyraGetChildren", "Get child objects", {8, 1, 6}),

    Header("Veyra - Raycast"),
    Action(145, "VeyraRaycast", "Raycast at screen position", {8, 3, 3, 6}),
    Action(146, "VeyraRaycastCenter", "Raycast from camera center", {8, 6}),
    Action(147, "VeyraLookAt", "Make object look at point", {8, 1, 3, 3, 3}),

    Header("Veyra - Smooth Movement"),
    Action(150, "VeyraSmoothMove", "Start smooth movement", {8, 1, 1}),
    Action(151, "VeyraSmoothStop", "Stop smooth movement", {8, 1}),
    Action(152, "VeyraSmoothSpeed", "Set smooth movement speed", {8, 3}),
    Action(153, "VeyraTargetMove", "Move towards target XZ", {8, 1, 3, 3, 3}),
    Action(154, "VeyraTargetStop", "Stop target movement", {8, 1}),
    Action(155, "VeyraClampPos", "Clamp position to bounds", {8, 1, 3, 3, 3, 3}),
    Action(156, "VeyraGetPosX", "Get X position", {8, 1, 6}),
    Action(157, "VeyraGetPosZ", "Get Z position", {8, 1, 6}),
};

constexpr IdIndex kActionIndex = BuildIdIndex(kEntries);

}  // namespace

const Entry* Entries() { return kEntries; }

std::size_t EntryCount() { return std::size(kEntries); }

const Entry* FindAction(int id) { return FindRow(kEntries, kActionIndex, id); }

}  // namespace catalogue
