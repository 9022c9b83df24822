// ActionIds by name: every table row starts with one, and code that calls actions itself
// (tests, benchmarks, tools) names them here. The name is the action's name without "Veyra".
#pragma once

namespace catalogue::ids {

// Scene
inline constexpr int kCreate = 1;
// Like kCreate, this id has a row in the scene operations table. kBackground, in the same group,
// has none and goes on to the command path.
inline constexpr int kDelete = 2;
inline constexpr int kBackground = 3;

// Objects
inline constexpr int kCreateBox = 10;
inline constexpr int kCreateSphere = 11;
inline constexpr int kCreateCylinder = 12;
inline constexpr int kCreatePlane = 13;
inline constexpr int kCreateCone = 14;
inline constexpr int kCreateTorus = 15;
inline constexpr int kRemove = 16;
inline constexpr int kClear = 17;
inline constexpr int kSetVisible = 18;

// Transform
inline constexpr int kSetPosition = 20;
inline constexpr int kSetRotation = 21;
inline constexpr int kSetScale = 22;
inline constexpr int kSetColor = 23;
inline constexpr int kSetOpacity = 24;
// The Transform ids resume at 27 because 25 and 26 belong to Textures. The category comes from the
// header above a row in the catalogue, not from the number.
inline constexpr int kSetPivot = 27;
// Fills all seven slots: rectangle, object name and five numbers. Another parameter would exceed
// kMaxSlots.
inline constexpr int kRotateAroundPivot = 28;
inline constexpr int kCreatePivotGroup = 29;

// Textures
inline constexpr int kSetTexture = 25;
inline constexpr int kSetTextureRepeat = 26;

// Camera
inline constexpr int kCameraPosition = 30;
inline constexpr int kCameraTarget = 31;
inline constexpr int kCameraReset = 32;
inline constexpr int kZoom = 33;
inline constexpr int kPan = 34;
inline constexpr int kMouseControl = 35;
inline constexpr int kEnableClick = 36;

// Animation
inline constexpr int kRotate = 40;
inline constexpr int kStopRotate = 41;
inline constexpr int kStopAll = 42;
inline constexpr int kMoveTo = 43;
inline constexpr int kOrbit = 44;
inline constexpr int kBounce = 45;
inline constexpr int kFloat = 46;
// Takes four numbers from slot 1 on, with no object name before them, unlike kMoveTo, whose
// numbers start at slot 2.
inline constexpr int kCameraMoveTo = 47;
inline constexpr int kCameraOrbit = 48;
inline constexpr int kStopCameraAnim = 49;

// Models
inline constexpr int kLoadModel = 60;
inline constexpr int kLoadOBJ = 61;
inline constexpr int kPlayModelAnim = 62;
inline constexpr int kStopModelAnim = 63;
// Slot 2 names the result variable. In the catalogue a result slot comes last in its row, so its
// number varies with the parameters before it.
inline constexpr int kGetModelAnims = 64;
inline constexpr int kLoadSTL = 65;
inline constexpr int kLoadPLY = 66;
inline constexpr int kLoadFBX = 67;
inline constexpr int kLoad3DS = 68;
inline constexpr int kLoadSVG = 69;

// Info
inline constexpr int kGetPosition = 70;
inline constexpr int kGetRotation = 71;
inline constexpr int kGetBounds = 72;
inline constexpr int kGetDistance = 73;
inline constexpr int kGetObjects = 74;
// Has no result slot, unlike the other ids of this group; its single parameter is a text in slot
// 1.
inline constexpr int kScreenshot = 75;

// Advanced
inline constexpr int kExecute = 80;
// Runs as a scene operation, with slot 1 as the file path, and so never reaches BuildCommand. The
// same holds for kLoadScript.
inline constexpr int kLoadHTML = 81;
inline constexpr int kLoadScript = 82;

// Editor
inline constexpr int kEditHTML = 83;
inline constexpr int kEditScript = 84;

// Physics
inline constexpr int kEnablePhysics = 90;
inline constexpr int kSetGravity = 91;
inline constexpr int kDisablePhysics = 92;
inline constexpr int kAddPhysicsBody = 93;
inline constexpr int kRemovePhysicsBody = 94;
inline constexpr int kApplyForce = 95;
inline constexpr int kApplyImpulse = 96;
inline constexpr int kSetVelocity = 97;
inline constexpr int kFreezeBody = 98;
inline constexpr int kGetVelocity = 99;
// Physics occupies 90 to 99 completely, and this id sits just below that block. 89 is therefore
// taken, although the Editor ids end at 84.
inline constexpr int kSyncPhysics = 89;

// Game
inline constexpr int kEnableKeyboard = 100;
inline constexpr int kIsKeyDown = 101;
inline constexpr int kGetKeysDown = 102;
inline constexpr int kMoveObject = 103;
inline constexpr int kCheckCollision = 104;
// The extra number in slot 3 moves the result variable to slot 4; kCheckCollision has it in slot
// 3.
inline constexpr int kCheckCollisionRadius = 105;
inline constexpr int kSetGroup = 106;
inline constexpr int kRemoveFromGroup = 107;
inline constexpr int kCheckGroupCollision = 108;
inline constexpr int kGetGroup = 109;
inline constexpr int kCloneObject = 110;
inline constexpr int kObjectExists = 111;
inline constexpr int kCountGroup = 112;

// Particles
inline constexpr int kCreateParticles = 120;
inline constexpr int kExplode = 121;
inline constexpr int kRemoveParticles = 122;

// Sprites
inline constexpr int kCreateSprite = 125;
inline constexpr int kCreateColorSprite = 126;
inline constexpr int kSetSpriteOpacity = 127;

// Lines
inline constexpr int kCreateLine = 130;
inline constexpr int kUpdateLine = 131;
inline constexpr int kSetLineColor = 132;
inline constexpr int kRemoveLine = 133;

// Text
inline constexpr int kCreateText = 135;
inline constexpr int kUpdateText = 136;
inline constexpr int kRemoveText = 137;

// Parenting
inline constexpr int kAttachTo = 140;
inline constexpr int kDetach = 141;
inline constexpr int kGetParent = 142;
inline constexpr int kGetChildren = 143;

// Raycast
inline constexpr int kRaycast = 145;
// With no screen position to pass, the result variable is already in slot 1, against slot 3 for
// kRaycast.
inline constexpr int kRaycastCenter = 146;
inline constexpr int kLookAt = 147;

// Smooth Movement
inline constexpr int kSmoothMove = 150;
inline constexpr int kSmoothStop = 151;
inline constexpr int kSmoothSpeed = 152;
inline constexpr int kTargetMove = 153;
inline constexpr int kTargetStop = 154;
inline constexpr int kClampPos = 155;
inline constexpr int kGetPosX = 156;
// The highest id in use, equal to kMaxActionId in the catalogue header. Adding a higher id means
// changing that constant too.
inline constexpr int kGetPosZ = 157;

}  // namespace catalogue::ids
