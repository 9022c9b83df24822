// Display names and help texts, the words the parameter dialog shows for each action.
#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "catalogue/id_index.h"

namespace catalogue {
namespace {

using namespace ids;

// Maps an action id to the two strings shown for it, a short name and a longer explanation. The
// strings sit in the constant table kTexts, and kTextIndex, computed by the compiler from that
// table, gives the position of each id. DisplayNameOf and HelpTextOf each do their own lookup
// through the pair and share nothing that changes, so they can be called in either order or alone.
// Ids without a row get fallback strings from both. The index belongs to this table only, so the
// row order need not match that of other tables keyed by the same ids.
struct TextRow {
  // The lookup key, which BuildIdIndex reads under exactly this name. A repeated id or one outside
  // 1..kMaxActionId stops the build, but a forgotten one does not: that action simply shows the
  // fallback texts. BuildIdIndex checks one table at a time, so a new action needs its row here as
  // well as one in the dialog field table, and nothing compares the two lists.
  int id;
  // Comes before helpText in the braces of each row. Both members have the same type, so swapping
  // the two strings compiles without complaint and shows the long text as the name. The comma
  // between them matters too: without it the compiler joins the two literals into one long
  // displayName and leaves helpText null, and the lookup would still find the row, so no fallback
  // would step in.
  const char* displayName;
  // Long texts are split into adjacent literals that the compiler joins with nothing in between,
  // so each piece needs its own trailing space: "Width/Height/Depth are " followed by "size in
  // scene units" reads correctly only because of it. Some texts quote values that the dialog field
  // table holds separately. For example, the kCameraPosition text says (0,3,6) and the field
  // defaults are 0, 3 and 6; when one of them changes, the other has to be edited by hand.
  const char* helpText;
};

// clang-format off
constexpr TextRow kTexts[] = {
    // Veyra - Scene
    {kCreate, "Create 3D Scene",
     "Create a 3D scene inside a Rectangle. Left-drag to orbit, scroll to zoom."},
    {kDelete, "Delete Scene", "Remove the 3D scene and free memory. Always call when leaving a page."},
    {kBackground, "Set Background",
     "Change background color. Use hex without # (e.g. 1a1a2e, 000033, ffffff)."},
    // Veyra - Objects
    {kCreateBox, "Create Box",
     "Create a 3D box/cube. Give it a unique name like 'player' or 'wall1'. Width/Height/Depth are "
     "size in scene units. Color is hexadecimal without # (ff0000=red, 00ff00=green, 0000ff=blue, "
     "ffffff=white)."},
    {kCreateSphere, "Create Sphere",
     "Create a 3D sphere. Radius determines size (1 = diameter of 2 units). Use for balls, "
     "planets, characters. Color is hex without # symbol."},
    {kCreateCylinder, "Create Cylinder",
     "Create a cylinder or cone. Top Radius and Bottom Radius can differ to make cones (set one to "
     "0). Height is length. Great for pillars, cans, tree trunks."},
    {kCreatePlane, "Create Plane",
     "Create a flat rectangular plane. Perfect for floors, walls, platforms. Width and Height are "
     "dimensions. Plane is automatically horizontal (lying flat)."},
    {kCreateCone, "Create Cone",
     "Create a cone shape pointing upward. Radius is the base size, Height is how tall. Good for "
     "rockets, trees, arrows."},
    {kCreateTorus, "Create Torus",
     "Create a torus (donut/ring shape). Radius is the ring's radius from center. Tube is the "
     "thickness of the tube. Great for rings, wheels, donuts."},
    {kRemove, "Remove Object",
     "Remove/delete a specific 3D object by its name. The object will disappear from the scene. "
     "Cannot be undone."},
    {kClear, "Clear Scene",
     "Clear the entire scene - removes ALL objects, stops ALL animations. Use to reset or restart. "
     "The scene itself remains."},
    {kSetVisible, "Set Visible",
     "Show or hide a 3D object without deleting it. Use True to show, False to hide. Hidden "
     "objects can be shown again later."},
    // Veyra - Transform
    {kSetPosition, "Set Position",
     "Set absolute position of a 3D object. X = left(-) / right(+). Y = down(-) / up(+). Z = "
     "forward(-) / backward(+). Example: (0, 2, 5) places object 2 units up and 5 units back."},
    {kSetRotation, "Set Rotation",
     "Set rotation of a 3D object in degrees. X = pitch (tilt forward/back). Y = yaw (turn "
     "left/right). Z = roll (tilt sideways). Example: (0, 90, 0) turns object 90 degrees right."},
    {kSetScale, "Set Scale",
     "Scale/resize a 3D object. Values are multipliers: 1=normal size, 2=double, 0.5=half. Can "
     "scale each axis independently. Example: (2, 1, 2) makes object twice as wide and deep but "
     "same height."},
    {kSetColor, "Set Color",
     "Change the color of a 3D object. Use hexadecimal color without #. Common colors: ff0000=red, "
     "00ff00=green, 0000ff=blue, ffff00=yellow, ff00ff=magenta, 00ffff=cyan, ffffff=white, "
     "000000=black."},
    {kSetOpacity, "Set Opacity",
     "Set transparency/opacity of a 3D object. 0 = completely invisible/transparent. 0.5 = 50% "
     "see-through. 1 = fully solid/opaque. Values between 0-1."},
    {kSetPivot, "Set Pivot",
     "Offset the pivot point (rotation center) of a 3D object. By default objects rotate around "
     "their center. Use (0, -1, 0) on a height-2 box to rotate from bottom instead of middle. "
     "Apply immediately after creating object."},
    {kRotateAroundPivot, "Rotate Around Pivot",
     "Rotate an object around an external point (not its center). Specify rotation angles in "
     "degrees and the pivot point coordinates. Perfect for robot arms, doors on hinges, orbiting "
     "objects."},
    {kCreatePivotGroup, "Create Pivot Group",
     "Create a pivot group - a container that rotates around a custom point. Child objects "
     "attached to it rotate with the group. Use for articulated systems like robot arms, crane "
     "booms."},
    // Veyra - Textures
    {kSetTexture, "Set Texture",
     "Apply an image texture to a 3D object surface. Use full URL (https://...) or local path with "
     "[PubDir]. Supports PNG, JPG, GIF. Example: [PubDir]wood.jpg for local file in publication "
     "folder."},
    {kSetTextureRepeat, "Set Texture Repeat",
     "Tile/repeat a texture. RepeatX/Y values of 2 means texture repeats 2 times on that axis. Use "
     "for brick walls, tiled floors. Must apply texture first with SetTexture."},
    // Veyra - Camera
    {kCameraPosition, "Camera Position",
     "Move the camera to a specific X,Y,Z position. Default is (0,3,6) - 3 units up and 6 units "
     "back. Higher Y = looking down, higher Z = further from origin."},
    {kCameraTarget, "Camera Target",
     "Point the camera at a specific X,Y,Z location. This becomes the center point for mouse orbit "
     "controls. Default is (0,0,0) - the origin."},
    {kCameraReset, "Camera Reset",
     "Reset camera to default position (0,3,6) looking at origin (0,0,0). Use to restore view "
     "after user manipulation."},
    {kZoom, "Zoom",
     "Zoom camera in or out. Factor less than 1 zooms IN (0.5 = twice as close). Factor greater "
     "than 1 zooms OUT (2 = twice as far). Factor of 1 = no change."},
    {kPan, "Pan",
     "Pan/slide camera view. X moves view left/right, Y moves up/down. Does not change camera "
     "position, just shifts the view angle."},
    {kMouseControl, "Mouse Control",
     "Enable or disable mouse control of camera. When enabled: left-drag to orbit, scroll to zoom. "
     "Use True/False. Default is disabled."},
    {kEnableClick, "Enable Click",
     "Enable click detection on 3D objects. When enabled and object clicked, message variable "
     "receives: click:objectName:x:y:z. Set up message handler to respond."},
    // Veyra - Animation
    {kRotate, "Rotate",
     "Start continuous rotation animation. Speed values are degrees per frame on each axis. "
     "Example: (0, 1, 0) rotates 1 degree per frame around Y axis (spinning). Negative = opposite "
     "direction."},
    {kStopRotate, "Stop Rotate",
     "Stop rotation animation on a specific object. Object stays at current rotation angle."},
    {kStopAll, "Stop All Animations",
     "Stop ALL animations in the scene - rotations, movements, bounces, floats, camera animations. "
     "Nuclear option for resetting."},
    {kMoveTo, "Move To",
     "Smoothly animate object from current position to target X,Y,Z over Duration milliseconds. "
     "1000ms = 1 second. Object eases into and out of movement."},
    {kOrbit, "Orbit",
     "Object continuously orbits around a center point at specified radius. Speed is rotations per "
     "second. Positive = counter-clockwise, negative = clockwise."},
    {kBounce, "Bounce",
     "Object bounces up and down continuously. Height is how high it bounces (in scene units). "
     "Speed controls bounce rate (higher = faster)."},
    {kFloat, "Float",
     "Object floats gently up and down (sine wave motion). Amount is maximum displacement. Speed "
     "controls how fast. Gentler than bounce."},
    {kCameraMoveTo, "Camera Move To", "Smoothly move camera to position over duration (milliseconds)."},
    {kCameraOrbit, "Camera Orbit", "Camera automatically orbits around target point at given speed."},
    {kStopCameraAnim, "Stop Camera Animation", "Stop camera animation (move or orbit)."},
    // Veyra - Models
    {kLoadModel, "Load GLTF Model", "Load GLTF or GLB 3D model file. Scale adjusts size (1=normal)."},
    {kLoadOBJ, "Load OBJ Model", "Load OBJ model with optional MTL material file. Scale adjusts size."},
    {kPlayModelAnim, "Play Model Animation",
     "Play animation in loaded model. Leave name empty for default animation."},
    {kStopModelAnim, "Stop Model Animation", "Stop animation playing on a model."},
    {kGetModelAnims, "Get Model Animations", "Get list of available animation names in model."},
    {kLoadSTL, "Load STL Model",
     "Load STL model file (CAD/3D printing format). Returns geometry only - specify color. Scale "
     "adjusts size."},
    {kLoadPLY, "Load PLY Model",
     "Load PLY point cloud or mesh file (3D scan format). Uses vertex colors if present, otherwise "
     "uses specified color."},
    {kLoadFBX, "Load FBX Model",
     "Load FBX model file (Autodesk format). Supports skeletal animations, materials, textures. "
     "Scale adjusts size."},
    {kLoad3DS, "Load 3DS Model",
     "Load 3DS model file (3ds Max format). Supports materials and textures from same folder. "
     "Scale adjusts size."},
    {kLoadSVG, "Load SVG File",
     "Load SVG file and extrude to 3D. Scale adjusts size (try 0.01 for typical SVGs). Depth "
     "controls extrusion thickness."},
    // Veyra - Info
    {kGetPosition, "Get Position", "Get object position as X,Y,Z values separated by commas."},
    {kGetRotation, "Get Rotation", "Get object rotation in degrees as X,Y,Z values."},
    {kGetBounds, "Get Bounds", "Get object bounding box size as Width,Height,Depth."},
    {kGetDistance, "Get Distance", "Calculate distance between two objects in scene units."},
    {kGetObjects, "Get Objects", "Get comma-separated list of all object names in scene."},
    {kScreenshot, "Screenshot", "Capture scene as Base64 PNG image data."},
    // Veyra - Advanced
    {kExecute, "Execute JavaScript", "Execute custom JavaScript code. Full access to Three.js API."},
    {kLoadHTML, "Load HTML", "Load complete HTML file with custom Three.js scene."},
    {kLoadScript, "Load Script", "Load and execute external JavaScript file."},
    // Veyra - Editor
    {kEditHTML, "HTML Editor",
     "Open HTML Editor to create/edit Three.js HTML scenes. Saved path returned in variable."},
    {kEditScript, "Script Editor",
     "Open Script Editor to create/edit JavaScript files. Saved path returned in variable."},
    // Veyra - Physics
    {kEnablePhysics, "Enable Physics",
     "Initialize physics (Cannon.js). Set gravity X,Y,Z (-9.82 = Earth gravity)."},
    {kSetGravity, "Set Gravity", "Change gravity. Use (0,0,0) for zero-G, (0,-20,0) for heavy."},
    {kDisablePhysics, "Disable Physics", "Disable physics simulation. Objects freeze in place."},
    {kAddPhysicsBody, "Add Physics Body",
     "Add physics to object. Shape: box/sphere/plane/cylinder. Mass 0=static."},
    {kRemovePhysicsBody, "Remove Physics Body",
     "Remove physics from object. Keeps position but no longer simulated."},
    {kApplyForce, "Apply Force", "Apply continuous force (like wind). X,Y,Z in Newtons."},
    {kApplyImpulse, "Apply Impulse", "Apply instant impulse (like hit). Immediate velocity change."},
    {kSetVelocity, "Set Velocity", "Set velocity directly. X,Y,Z in units per second."},
    {kFreezeBody, "Freeze Body", "Freeze object. Stops all movement instantly."},
    {kGetVelocity, "Get Velocity", "Get current velocity as X,Y,Z values."},
    {kSyncPhysics, "Sync Physics Body",
     "Sync kinematic physics body position. Use after moving a mass=0 object to update its "
     "collision body."},
    // Veyra - Game
    {kEnableKeyboard, "Enable Keyboard",
     "Enable keyboard input. Keys sent to message variable as keydown:Code:Key."},
    {kIsKeyDown, "Is Key Down",
     "Check if a specific key is currently pressed. Key codes: ArrowLeft, ArrowRight, ArrowUp, "
     "ArrowDown, Space, KeyA-KeyZ."},
    {kGetKeysDown, "Get Keys Down", "Get comma-separated list of all currently pressed keys."},
    {kMoveObject, "Move Object", "Move object by delta values (relative movement, not absolute position)."},
    {kCheckCollision, "Check Collision",
     "Check if two objects are colliding (bounding box intersection). Returns true/false."},
    {kCheckCollisionRadius, "Check Collision Radius",
     "Check if two objects are within a certain distance. Good for sphere collisions."},
    {kSetGroup, "Set Group", "Add object to a named collision group (e.g. 'enemies', 'bullets')."},
    {kRemoveFromGroup, "Remove From Group", "Remove object from a collision group."},
    {kCheckGroupCollision, "Check Group Collision",
     "Check collision between one object and all objects in a group. Returns comma-separated list "
     "of hits."},
    {kGetGroup, "Get Group", "Get comma-separated list of all objects in a group."},
    {kCloneObject, "Clone Object", "Clone/duplicate an object at a new position with a new name."},
    {kObjectExists, "Object Exists", "Check if an object exists in the scene. Returns true/false."},
    {kCountGroup, "Count Group", "Count how many objects are in a collision group."},
    // Veyra - Particles
    {kCreateParticles, "Create Particles",
     "Create a particle system. Particles float upward with specified color, size, spread and "
     "lifetime."},
    {kExplode, "Explode",
     "Create explosion at X,Y,Z. Particles burst outward and fade. Speed defaults to 5, Life to 1 "
     "second. Auto-removes."},
    {kRemoveParticles, "Remove Particles", "Remove a particle system from the scene."},
    // Veyra - Sprites
    {kCreateSprite, "Create Sprite",
     "Create a 2D sprite from image URL. Always faces camera (billboard). Great for icons, health "
     "bars."},
    {kCreateColorSprite, "Create Color Sprite",
     "Create a colored sprite (no image). Always faces camera. Good for simple indicators."},
    {kSetSpriteOpacity, "Set Sprite Opacity", "Set sprite transparency. 0=invisible, 1=fully visible."},
    // Veyra - Lines
    {kCreateLine, "Create Line",
     "Create a line between two 3D points. Good for laser beams, trajectories, connections."},
    {kUpdateLine, "Update Line",
     "Update line start and end points. Use for moving lasers or dynamic connections."},
    {kSetLineColor, "Set Line Color", "Change line color."},
    {kRemoveLine, "Remove Line", "Remove a line from the scene."},
    // Veyra - Text
    {kCreateText, "Create 3D Text",
     "Create floating 3D text at position. Always faces camera. Great for labels, scores, names."},
    {kUpdateText, "Update Text", "Update text content and color."},
    {kRemoveText, "Remove Text", "Remove 3D text from the scene."},
    // Veyra - Parenting
    {kAttachTo, "Attach To Parent",
     "Attach child object to parent. Child moves/rotates with parent. Good for weapons, "
     "accessories."},
    {kDetach, "Detach", "Detach object from parent. Returns to world space keeping current position."},
    {kGetParent, "Get Parent", "Get the name of an object's parent. Returns empty if no parent."},
    {kGetChildren, "Get Children", "Get comma-separated list of all children attached to an object."},
    // Veyra - Raycast
    {kRaycast, "Raycast",
     "Cast ray at screen position. Returns object name and hit point (name,x,y,z) or empty if no "
     "hit."},
    {kRaycastCenter, "Raycast Center",
     "Cast ray from camera center (crosshair). Returns object name and distance."},
    {kLookAt, "Look At", "Make object look at a target point in 3D space."},
    // Veyra - Smooth Movement
    {kSmoothMove, "Smooth Move",
     "Start smooth continuous movement. Direction: up, down, left, right, upleft, upright, "
     "downleft, downright."},
    {kSmoothStop, "Stop Smooth Move", "Stop smooth movement for object."},
    {kSmoothSpeed, "Set Move Speed", "Set smooth movement speed (default 0.15). Higher = faster."},
    {kTargetMove, "Target Move", "Move object smoothly towards target X,Z position at given speed."},
    {kTargetStop, "Stop Target Move", "Stop target movement for object."},
    {kClampPos, "Clamp Position", "Clamp object position within min/max X and Z bounds."},
    {kGetPosX, "Get X Position", "Get current X position of object."},
    {kGetPosZ, "Get Z Position", "Get current Z position of object."},
};
// clang-format on

constexpr IdIndex kTextIndex = BuildIdIndex(kTexts);

}  // namespace

// Returns the short name for an action id, for instance "Zoom" for kZoom. Every int is accepted,
// because FindRow turns zero, negative, too large and unlisted ids into a null row, and that
// becomes the fallback name. A caller therefore cannot tell from a null result that an id is
// unknown; it would have to compare with kFallbackDisplayName. The table strings are literals that
// last for the whole run, so the caller neither frees nor changes them.
const char* DisplayNameOf(int id) {
  // The table and the index must belong together. FindRow takes any IdIndex, whatever table it was
  // built from, so passing an index made from another table would compile and then pick a wrong
  // row or a position beyond the end. Here kBackground, the third row, has index entry 2, which
  // leads to kTexts[2]. The search takes one array read, however many rows there are.
  const TextRow* row = FindRow(kTexts, kTextIndex, id);
  // The null test has to come before the member access, since an unlisted id yields no row to read
  // from. Only a missing row selects the fallback. The stored string itself is not examined, so a
  // row with an empty name would return that empty name. For kDelete this gives "Delete Scene";
  // for id 0 it gives kFallbackDisplayName.
  return row ? row->displayName : kFallbackDisplayName;
}

// Returns the explanation for an action id, using the same table and index as DisplayNameOf, so
// for a given id either both functions find the row or both fall back. The result is one
// continuous string even where the source splits it over several lines, and it contains no line
// breaks, so any wrapping is up to whoever displays it. As with the names, the table strings are
// constant and remain valid for the whole run.
const char* HelpTextOf(int id) {
  // The row is looked up again instead of being kept from an earlier DisplayNameOf call. That
  // keeps the two functions independent of call order, and it costs little: two range comparisons,
  // one index read and one comparison with kNoRow. A null pointer here means that the id is out of
  // range or has no row in kTexts.
  const TextRow* row = FindRow(kTexts, kTextIndex, id);
  // Name and help text have separate fallbacks, so an unlisted id still gets a string meant for
  // each place. For kStopRotate the row exists and its own text is returned; for a negative id
  // FindRow has already answered null, and kFallbackHelpText is returned. Keep this condition the
  // same as in DisplayNameOf, or an action could show its real name beside the fallback help.
  return row ? row->helpText : kFallbackHelpText;
}

}  // namespace catalogue
