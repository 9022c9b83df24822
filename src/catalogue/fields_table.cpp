// The parameter dialog's rows after the Rectangle Object row: label and default per slot.
#include <initializer_list>
#include <stdexcept>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "catalogue/id_index.h"

namespace catalogue {
namespace {

using namespace ids;

// Holds one dialog row set per action and answers lookups by action id. While the program is being
// compiled, Row turns each braced list into a fixed-size FieldRow, the rows form kFieldRows, and
// BuildIdIndex records in kFieldIndex where each id sits. At run time FieldsOf only reads these
// two constants, so there is no set-up call and no shared state that changes. The index stores
// positions, so rows can be reordered or inserted freely: the next build recomputes it. An id left
// out of the table still builds, and FieldsOf then reports no fields.
struct FieldRow {
  // BuildIdIndex reads this member by name, so renaming it breaks the index. It must lie in
  // 1..kMaxActionId and occur once in kFieldRows. A row given 0 would compile but be skipped by
  // the index, leaving its fields out of reach.
  int id;
  // Slots are filled from the front in dialog order, and the position is the slot number: for
  // kSetPosition the object name is 0, X is 1, Y is 2 and Z is 3. Reordering the pairs of a row
  // therefore moves values to other slots. The array has a fixed size so that the whole table can
  // be a compile-time constant without allocation.
  FieldSpec fields[kMaxFields];
  // Number of leading slots in use, from 0 to kMaxFields. It has to be stored because an empty
  // default does not mark the end: kLoadOBJ has "" for its MTL path in slot 2 and still uses slot
  // 3 for the scale, so its count is 4. Slots from count onwards hold nothing meaningful.
  int count;
};

// Builds one table row from a braced list of label and default pairs, so that nobody has to keep a
// count by hand. It must stay constexpr, and so must everything it calls, because kFieldRows is a
// constexpr array and is evaluated by the compiler. An empty list is valid and gives a row with
// count 0, as for kDelete and kClear.
constexpr FieldRow Row(int id, std::initializer_list<FieldSpec> fields) {
  // This check has to come before the copy loop, which does no bounds test of its own. Inside the
  // constexpr table a throw is not a constant expression, so a list that is too long stops the
  // build instead of raising an exception at run time. Rows such as kRotateAroundPivot use six
  // slots, so lowering kMaxFields below 6 would trip it.
  if (fields.size() > kMaxFields) throw std::length_error("too many dialog fields");
  // The initialisers follow the member order id, fields, count. The empty braces give every slot a
  // value-initialised state, so the tail that the loop leaves alone is still defined, which a
  // constexpr object needs. The cast is required because size() returns an unsigned type, and
  // braces reject an implicit narrowing to int.
  FieldRow row{id, {}, static_cast<int>(fields.size())};
  // The range loop gives elements but no positions, so the slot number is counted here. It ends
  // equal to row.count, and for an empty list it stays 0.
  int slot = 0;
  // Copies the pairs in written order; for kZoom that is one pass that fills slot 0. Copying
  // matters because the array behind an initializer_list is temporary and ends with the full
  // expression that made it, so a row must not keep a pointer into that list.
  for (const FieldSpec& field : fields) row.fields[slot++] = field;
  // Returned by value, so each element of kFieldRows owns its slots. A reference or pointer to
  // this local would dangle.
  return row;
}

// clang-format off
constexpr FieldRow kFieldRows[] = {
    // Veyra - Scene
    Row(kCreate, {{"Message Variable (optional)", "[SceneMsg]"}}),
    Row(kDelete, {}),
    Row(kBackground, {{"Background Color (hex)", "1a1a2e"}}),
    // Veyra - Objects
    Row(kCreateBox, {{"Object Name", "box1"},
                     {"Width", "1"},
                     {"Height", "1"},
                     {"Depth", "1"},
                     {"Color (hex)", "ff0000"}}),
    Row(kCreateSphere, {{"Object Name", "sphere1"}, {"Radius", "0.5"}, {"Color (hex)", "00ff00"}}),
    Row(kCreateCylinder, {{"Object Name", "cyl1"},
                          {"Top Radius", "0.5"},
                          {"Bottom Radius", "0.5"},
                          {"Height", "1"},
                          {"Color (hex)", "0000ff"}}),
    Row(kCreatePlane,
        {{"Object Name", "plane1"}, {"Width", "10"}, {"Height", "10"}, {"Color (hex)", "888888"}}),
    Row(kCreateCone,
        {{"Object Name", "cone1"}, {"Radius", "0.5"}, {"Height", "1"}, {"Color (hex)", "ffff00"}}),
    Row(kCreateTorus,
        {{"Object Name", "torus1"}, {"Radius", "1"}, {"Tube", "0.3"}, {"Color (hex)", "ff00ff"}}),
    Row(kRemove, {{"3D Object Name", "box1"}}),
    Row(kClear, {}),
    Row(kSetVisible, {{"3D Object Name", "box1"}, {"Visible (True/False)", "True"}}),
    // Veyra - Transform
    Row(kSetPosition, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "0"}, {"Z", "0"}}),
    Row(kSetRotation, {{"3D Object Name", "box1"},
                       {"X (degrees)", "0"},
                       {"Y (degrees)", "0"},
                       {"Z (degrees)", "0"}}),
    Row(kSetScale, {{"3D Object Name", "box1"}, {"Scale X", "1"}, {"Scale Y", "1"}, {"Scale Z", "1"}}),
    Row(kSetColor, {{"3D Object Name", "box1"}, {"Color (hex)", "ffffff"}}),
    Row(kSetOpacity, {{"3D Object Name", "box1"}, {"Opacity (0-1)", "1"}}),
    Row(kSetPivot, {{"3D Object Name", "arm1"}, {"Pivot X", "0"}, {"Pivot Y", "-1"}, {"Pivot Z", "0"}}),
    Row(kRotateAroundPivot, {{"3D Object Name", "arm1"},
                             {"Rotate X (deg)", "0"},
                             {"Rotate Y (deg)", "0"},
                             {"Rotate Z (deg)", "0"},
                             {"Pivot X", "0"},
                             {"Pivot Y", "0"}}),
    Row(kCreatePivotGroup, {{"Pivot Group Name", "arm1Pivot"},
                            {"Child 3D Object", "arm1"},
                            {"Pivot X", "0"},
                            {"Pivot Y", "0"},
                            {"Pivot Z", "0"}}),
    // Veyra - Textures
    Row(kSetTexture, {{"3D Object Name", "box1"}, {"Texture URL/Path", ""}}),
    Row(kSetTextureRepeat, {{"3D Object Name", "box1"}, {"Repeat X", "1"}, {"Repeat Y", "1"}}),
    // Veyra - Camera
    Row(kCameraPosition, {{"X", "0"}, {"Y", "3"}, {"Z", "6"}}),
    Row(kCameraTarget, {{"X", "0"}, {"Y", "0"}, {"Z", "0"}}),
    Row(kCameraReset, {}),
    Row(kZoom, {{"Zoom Factor (<1=in, >1=out)", "0.8"}}),
    Row(kPan, {{"Pan X", "0"}, {"Pan Y", "0"}}),
    Row(kMouseControl, {{"Enable (True/False)", "True"}}),
    Row(kEnableClick, {{"Enable (True/False)", "True"}}),
    // Veyra - Animation
    Row(kRotate, {{"3D Object Name", "box1"},
                  {"Speed X (deg/frame)", "0"},
                  {"Speed Y", "1"},
                  {"Speed Z", "0"}}),
    Row(kStopRotate, {{"3D Object Name", "box1"}}),
    Row(kStopAll, {}),
    Row(kMoveTo, {{"3D Object Name", "box1"},
                  {"Target X", "0"},
                  {"Target Y", "0"},
                  {"Target Z", "0"},
                  {"Duration (ms)", "1000"}}),
    Row(kOrbit, {{"3D Object Name", "box1"},
                 {"Center X", "0"},
                 {"Center Y", "0"},
                 {"Center Z", "0"},
                 {"Radius", "2"},
                 {"Speed", "1"}}),
    Row(kBounce, {{"3D Object Name", "box1"}, {"Bounce Height", "1"}, {"Speed", "2"}}),
    Row(kFloat, {{"3D Object Name", "box1"}, {"Float Amount", "0.5"}, {"Speed", "1"}}),
    Row(kCameraMoveTo, {{"X", "0"}, {"Y", "3"}, {"Z", "6"}, {"Duration (ms)", "1000"}}),
    Row(kCameraOrbit, {{"Speed", "1"}}),
    Row(kStopCameraAnim, {}),
    // Veyra - Models
    Row(kLoadModel, {{"Model Name", "model1"}, {"GLTF/GLB Path", "[PubDir]model.glb"}, {"Scale", "1"}}),
    Row(kLoadOBJ, {{"Model Name", "model1"},
                   {"OBJ Path", "[PubDir]model.obj"},
                   {"MTL Path (opt)", ""},
                   {"Scale", "1"}}),
    Row(kPlayModelAnim, {{"Model Name", "model1"}, {"Animation Name (opt)", ""}}),
    Row(kStopModelAnim, {{"Model Name", "model1"}}),
    Row(kGetModelAnims, {{"Model Name", "model1"}, {"Result Variable", "[Anims]"}}),
    Row(kLoadSTL, {{"Model Name", "part1"},
                   {"STL File Path", "[PubDir]model.stl"},
                   {"Scale", "1"},
                   {"Color (hex)", "cccccc"}}),
    Row(kLoadPLY, {{"Model Name", "scan1"},
                   {"PLY File Path", "[PubDir]model.ply"},
                   {"Scale", "1"},
                   {"Color (hex, if no vertex colors)", "cccccc"}}),
    Row(kLoadFBX, {{"Model Name", "model1"}, {"FBX File Path", "[PubDir]model.fbx"}, {"Scale", "1"}}),
    Row(kLoad3DS, {{"Model Name", "model1"}, {"3DS File Path", "[PubDir]model.3ds"}, {"Scale", "1"}}),
    Row(kLoadSVG, {{"Model Name", "logo1"},
                   {"SVG File Path", "[PubDir]image.svg"},
                   {"Scale", "0.01"},
                   {"Color (hex, blank=use SVG)", ""},
                   {"Extrude Depth", "0.2"}}),
    // Veyra - Info
    Row(kGetPosition, {{"3D Object Name", "box1"}, {"Result Variable", "[Position]"}}),
    Row(kGetRotation, {{"3D Object Name", "box1"}, {"Result Variable", "[Rotation]"}}),
    Row(kGetBounds, {{"3D Object Name", "box1"}, {"Result Variable", "[Bounds]"}}),
    Row(kGetDistance, {{"Object 1", "box1"}, {"Object 2", "box2"}, {"Result Variable", "[Distance]"}}),
    Row(kGetObjects, {{"Result Variable", "[ObjectList]"}}),
    Row(kScreenshot, {{"Result Variable (Base64)", "[Screenshot]"}}),
    // Veyra - Advanced
    Row(kExecute, {{"JavaScript Code", ""}, {"Result Variable", "[Result]"}}),
    Row(kLoadHTML, {{"HTML File Path", "[PubDir]scene.html"}}),
    Row(kLoadScript, {{"Script File Path", "[PubDir]scene.js"}}),
    // Veyra - Editor
    Row(kEditHTML, {{"Result Variable (file path)", "[HTMLFile]"}}),
    Row(kEditScript, {{"Result Variable (file path)", "[ScriptFile]"}}),
    // Veyra - Physics
    Row(kEnablePhysics, {{"Gravity X", "0"}, {"Gravity Y", "-9.82"}, {"Gravity Z", "0"}}),
    Row(kSetGravity, {{"Gravity X", "0"}, {"Gravity Y", "-9.82"}, {"Gravity Z", "0"}}),
    Row(kDisablePhysics, {}),
    Row(kAddPhysicsBody, {{"3D Object Name", "box1"},
                          {"Shape (box/sphere/plane/cylinder)", "box"},
                          {"Mass (0=static)", "1"},
                          {"Friction (0-1)", "0.5"},
                          {"Bounciness (0-1)", "0.3"}}),
    Row(kRemovePhysicsBody, {{"3D Object Name", "box1"}}),
    Row(kApplyForce, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(kApplyImpulse, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(kSetVelocity, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(kFreezeBody, {{"3D Object Name", "box1"}}),
    Row(kGetVelocity, {{"3D Object Name", "box1"}, {"Result Variable", "[Velocity]"}}),
    Row(kSyncPhysics, {{"3D Object Name", "box1"}}),
    // Veyra - Game
    Row(kEnableKeyboard, {{"Enable (True/False)", "True"}}),
    Row(kIsKeyDown, {{"Key Code (e.g. ArrowLeft, KeyA, Space)", "ArrowLeft"},
                     {"Object to check", ""},
                     {"Result Variable", "[KeyDown]"}}),
    Row(kGetKeysDown, {{"Result Variable", "[KeysDown]"}}),
    Row(kMoveObject, {{"3D Object Name", "player"}, {"Delta X", "0"}, {"Delta Y", "0"}, {"Delta Z", "0"}}),
    Row(kCheckCollision, {{"Object 1", "player"}, {"Object 2", "enemy"}, {"Result Variable", "[Collision]"}}),
    Row(kCheckCollisionRadius, {{"Object 1", "player"},
                                {"Object 2", "enemy"},
                                {"Collision Radius", "1"},
                                {"Result Variable", "[Collision]"}}),
    Row(kSetGroup, {{"3D Object Name", "enemy1"}, {"Group Name", "enemies"}}),
    Row(kRemoveFromGroup, {{"3D Object Name", "enemy1"}, {"Group Name", "enemies"}}),
    Row(kCheckGroupCollision, {{"3D Object Name", "player"},
                               {"Group Name", "enemies"},
                               {"Result Variable (hit list)", "[Hits]"}}),
    Row(kGetGroup, {{"Group Name", "enemies"}, {"Result Variable", "[Objects]"}}),
    Row(kCloneObject, {{"Source Object", "enemy"},
                       {"New Object Name", "enemy2"},
                       {"X", "0"},
                       {"Y", "0"},
                       {"Z", "0"}}),
    Row(kObjectExists, {{"3D Object Name", "box1"}, {"Result Variable", "[Exists]"}}),
    Row(kCountGroup, {{"Group Name", "enemies"}, {"Result Variable", "[Count]"}}),
    // Veyra - Particles
    Row(kCreateParticles, {{"Particle System Name", "particles1"},
                           {"Particle Count", "50"},
                           {"Color (hex)", "ffaa00"},
                           {"Particle Size", "0.1"},
                           {"Spread Radius", "2"}}),
    Row(kExplode, {{"Explosion Name", "explosion1"},
                   {"X Position", "0"},
                   {"Y Position", "0"},
                   {"Z Position", "0"},
                   {"Particle Count", "30"},
                   {"Color (hex)", "ff4400"}}),
    Row(kRemoveParticles, {{"Particle System Name", "particles1"}}),
    // Veyra - Sprites
    Row(kCreateSprite, {{"Sprite Name", "sprite1"},
                        {"Image URL/Path", "[PubDir]image.png"},
                        {"Width", "1"},
                        {"Height", "1"}}),
    Row(kCreateColorSprite,
        {{"Sprite Name", "sprite1"}, {"Color (hex)", "ffffff"}, {"Width", "1"}, {"Height", "1"}}),
    Row(kSetSpriteOpacity, {{"Sprite Name", "sprite1"}, {"Opacity (0-1)", "1"}}),
    // Veyra - Lines
    Row(kCreateLine, {{"Line Name", "line1"},
                      {"Start X", "0"},
                      {"Start Y", "0"},
                      {"Start Z", "0"},
                      {"End X", "1"},
                      {"End Y", "1"}}),
    Row(kUpdateLine, {{"Line Name", "line1"},
                      {"Start X", "0"},
                      {"Start Y", "0"},
                      {"Start Z", "0"},
                      {"End X", "1"},
                      {"End Y", "1"}}),
    Row(kSetLineColor, {{"Line Name", "line1"}, {"Color (hex)", "ffffff"}}),
    Row(kRemoveLine, {{"Line Name", "line1"}}),
    // Veyra - Text
    Row(kCreateText, {{"Text Name", "text1"},
                      {"Text Content", "Hello World"},
                      {"Font Size", "1"},
                      {"Color (hex)", "ffffff"},
                      {"X Position", "0"},
                      {"Y Position", "2"}}),
    Row(kUpdateText, {{"Text Name", "text1"}, {"New Text Content", "Updated"}, {"Color (hex)", "ffffff"}}),
    Row(kRemoveText, {{"Text Name", "text1"}}),
    // Veyra - Parenting
    Row(kAttachTo, {{"Child 3D Object", "weapon"}, {"Parent 3D Object", "player"}}),
    Row(kDetach, {{"3D Object to Detach", "weapon"}}),
    Row(kGetParent, {{"3D Object Name", "weapon"}, {"Result Variable", "[ParentName]"}}),
    Row(kGetChildren, {{"Parent 3D Object", "player"}, {"Result Variable", "[Children]"}}),
    // Veyra - Raycast
    Row(kRaycast,
        {{"Screen X (pixels)", "400"}, {"Screen Y (pixels)", "300"}, {"Result Variable", "[Hit]"}}),
    Row(kRaycastCenter, {{"Result Variable", "[Hit]"}}),
    Row(kLookAt,
        {{"3D Object Name", "enemy"}, {"Look At X", "0"}, {"Look At Y", "0"}, {"Look At Z", "0"}}),
    // Veyra - Smooth Movement
    Row(kSmoothMove, {{"3D Object Name", "player"}, {"Direction (up/down/left/right/forward/back)", "up"}}),
    Row(kSmoothStop, {{"3D Object Name", "player"}}),
    Row(kSmoothSpeed, {{"Movement Speed", "0.15"}}),
    Row(kTargetMove, {{"3D Object Name", "player"},
                      {"Target X", "0"},
                      {"Target Z", "0"},
                      {"Move Speed", "0.1"}}),
    Row(kTargetStop, {{"3D Object Name", "player"}}),
    Row(kClampPos, {{"3D Object Name", "player"},
                    {"Min X Bound", "-6"},
                    {"Max X Bound", "6"},
                    {"Min Z Bound", "-6"},
                    {"Max Z Bound", "6"}}),
    Row(kGetPosX, {{"3D Object Name", "player"}, {"Result Variable", "[PosX]"}}),
    Row(kGetPosZ, {{"3D Object Name", "player"}, {"Result Variable", "[PosZ]"}}),
};
// clang-format on

constexpr IdIndex kFieldIndex = BuildIdIndex(kFieldRows);

}  // namespace

// Gives the fields of an action as a pointer to its first slot plus a count, looked up through
// kFieldIndex. Any int is accepted: ids that are zero, negative, above kMaxActionId or not in the
// table give a null pointer and count 0. Callers should loop up to the count and not look for an
// end marker, since the slots have none.
Fields FieldsOf(int id) {
  // FindRow checks the range before it touches the index, then reads one array entry, so the cost
  // does not grow with the table. With kCreateBox as the fourth row, its index entry is 3 and the
  // result is the address of kFieldRows[3]. Rows and index must be passed as a matching pair.
  const FieldRow* row = FindRow(kFieldRows, kFieldIndex, id);
  // The pointer leads into kFieldRows, which exists for the whole run, so nothing has to be freed.
  // A count of 0 has two causes: kCameraReset is listed without fields and gives a non-null
  // pointer, while an unlisted id gives null. Test the pointer, not the count, to tell them apart.
  return row ? Fields{row->fields, row->count} : Fields{nullptr, 0};
}

}  // namespace catalogue
