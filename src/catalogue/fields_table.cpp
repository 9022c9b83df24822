// The parameter dialog's rows after the Rectangle Object row: label and default per slot.
#include <initializer_list>
#include <stdexcept>

#include "catalogue/catalogue.h"
#include "catalogue/id_index.h"

namespace catalogue {
namespace {

struct FieldRow {
  int id;
  FieldSpec fields[kMaxFields];
  int count;
};

constexpr FieldRow Row(int id, std::initializer_list<FieldSpec> fields) {
  if (fields.size() > kMaxFields) throw std::length_error("too many dialog fields");
  FieldRow row{id, {}, static_cast<int>(fields.size())};
  int slot = 0;
  for (const FieldSpec& field : fields) row.fields[slot++] = field;
  return row;
}

constexpr FieldRow kFieldRows[] = {
    // Veyra - Scene
    Row(1, {{"Message Variable (optional)", "[SceneMsg]"}}),
    Row(2, {}),
    Row(3, {{"Background Color (hex)", "1a1a2e"}}),
    // Veyra - Objects
    Row(10, {{"Object Name", "box1"},
             {"Width", "1"},
             {"Height", "1"},
             {"Depth", "1"},
             {"Color (hex)", "ff0000"}}),
    Row(11, {{"Object Name", "sphere1"}, {"Radius", "0.5"}, {"Color (hex)", "00ff00"}}),
    Row(12, {{"Object Name", "cyl1"},
             {"Top Radius", "0.5"},
             {"Bottom Radius", "0.5"},
             {"Height", "1"},
             {"Color (hex)", "0000ff"}}),
    Row(13,
        {{"Object Name", "plane1"}, {"Width", "10"}, {"Height", "10"}, {"Color (hex)", "888888"}}),
    Row(14,
        {{"Object Name", "cone1"}, {"Radius", "0.5"}, {"Height", "1"}, {"Color (hex)", "ffff00"}}),
    Row(15,
        {{"Object Name", "torus1"}, {"Radius", "1"}, {"Tube", "0.3"}, {"Color (hex)", "ff00ff"}}),
    Row(16, {{"3D Object Name", "box1"}}),
    Row(17, {}),
    Row(18, {{"3D Object Name", "box1"}, {"Visible (True/False)", "True"}}),
    // Veyra - Transform
    Row(20, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "0"}, {"Z", "0"}}),
    Row(21, {{"3D Object Name", "box1"},
             {"X (degrees)", "0"},
             {"Y (degrees)", "0"},
             {"Z (degrees)", "0"}}),
    Row(22, {{"3D Object Name", "box1"}, {"Scale X", "1"}, {"Scale Y", "1"}, {"Scale Z", "1"}}),
    Row(23, {{"3D Object Name", "box1"}, {"Color (hex)", "ffffff"}}),
    Row(24, {{"3D Object Name", "box1"}, {"Opacity (0-1)", "1"}}),
    Row(27, {{"3D Object Name", "arm1"}, {"Pivot X", "0"}, {"Pivot Y", "-1"}, {"Pivot Z", "0"}}),
    Row(28, {{"3D Object Name", "arm1"},
             {"Rotate X (deg)", "0"},
             {"Rotate Y (deg)", "0"},
             {"Rotate Z (deg)", "0"},
             {"Pivot X", "0"},
             {"Pivot Y", "0"}}),
    Row(29, {{"Pivot Group Name", "arm1Pivot"},
             {"Child 3D Object", "arm1"},
             {"Pivot X", "0"},
             {"Pivot Y", "0"},
             {"Pivot Z", "0"}}),
    // Veyra - Textures
    Row(25, {{"3D Object Name", "box1"}, {"Texture URL/Path", ""}}),
    Row(26, {{"3D Object Name", "box1"}, {"Repeat X", "1"}, {"Repeat Y", "1"}}),
    // Veyra - Camera
    Row(30, {{"X", "0"}, {"Y", "3"}, {"Z", "6"}}),
    Row(31, {{"X", "0"}, {"Y", "0"}, {"Z", "0"}}),
    Row(32, {}),
    Row(33, {{"Zoom Factor (<1=in, >1=out)", "0.8"}}),
    Row(34, {{"Pan X", "0"}, {"Pan Y", "0"}}),
    Row(35, {{"Enable (True/False)", "True"}}),
    Row(36, {{"Enable (True/False)", "True"}}),
    // Veyra - Animation
    Row(40, {{"3D Object Name", "box1"},
             {"Speed X (deg/frame)", "0"},
             {"Speed Y", "1"},
             {"Speed Z", "0"}}),
    Row(41, {{"3D Object Name", "box1"}}),
    Row(42, {}),
    Row(43, {{"3D Object Name", "box1"},
             {"Target X", "0"},
             {"Target Y", "0"},
             {"Target Z", "0"},
             {"Duration (ms)", "1000"}}),
    Row(44, {{"3D Object Name", "box1"},
             {"Center X", "0"},
             {"Center Y", "0"},
             {"Center Z", "0"},
             {"Radius", "2"},
             {"Speed", "1"}}),
    Row(45, {{"3D Object Name", "box1"}, {"Bounce Height", "1"}, {"Speed", "2"}}),
    Row(46, {{"3D Object Name", "box1"}, {"Float Amount", "0.5"}, {"Speed", "1"}}),
    Row(47, {{"X", "0"}, {"Y", "3"}, {"Z", "6"}, {"Duration (ms)", "1000"}}),
    Row(48, {{"Speed", "1"}}),
    Row(49, {}),
    // Veyra - Models
    Row(60, {{"Model Name", "model1"}, {"GLTF/GLB Path", "[PubDir]model.glb"}, {"Scale", "1"}}),
    Row(61, {{"Model Name", "model1"},
             {"OBJ Path", "[PubDir]model.obj"},
             {"MTL Path (opt)", ""},
             {"Scale", "1"}}),
    Row(62, {{"Model Name", "model1"}, {"Animation Name (opt)", ""}}),
    Row(63, {{"Model Name", "model1"}}),
    Row(64, {{"Model Name", "model1"}, {"Result Variable", "[Anims]"}}),
    Row(65, {{"Model Name", "part1"},
             {"STL File Path", "[PubDir]model.stl"},
             {"Scale", "1"},
             {"Color (hex)", "cccccc"}}),
    Row(66, {{"Model Name", "scan1"},
             {"PLY File Path", "[PubDir]model.ply"},
             {"Scale", "1"},
             {"Color (hex, if no vertex colors)", "cccccc"}}),
    Row(67, {{"Model Name", "model1"}, {"FBX File Path", "[PubDir]model.fbx"}, {"Scale", "1"}}),
    Row(68, {{"Model Name", "model1"}, {"3DS File Path", "[PubDir]model.3ds"}, {"Scale", "1"}}),
    Row(69, {{"Model Name", "logo1"},
             {"SVG File Path", "[PubDir]image.svg"},
             {"Scale", "0.01"},
             {"Color (hex, blank=use SVG)", ""},
             {"Extrude Depth", "0.2"}}),
    // Veyra - Info
    Row(70, {{"3D Object Name", "box1"}, {"Result Variable", "[Position]"}}),
    Row(71, {{"3D Object Name", "box1"}, {"Result Variable", "[Rotation]"}}),
    Row(72, {{"3D Object Name", "box1"}, {"Result Variable", "[Bounds]"}}),
    Row(73, {{"Object 1", "box1"}, {"Object 2", "box2"}, {"Result Variable", "[Distance]"}}),
    Row(74, {{"Result Variable", "[ObjectList]"}}),
    Row(75, {{"Result Variable (Base64)", "[Screenshot]"}}),
    // Veyra - Advanced
    Row(80, {{"JavaScript Code", ""}, {"Result Variable", "[Result]"}}),
    Row(81, {{"HTML File Path", "[PubDir]scene.html"}}),
    Row(82, {{"Script File Path", "[PubDir]scene.js"}}),
    // Veyra - Editor
    Row(83, {{"Result Variable (file path)", "[HTMLFile]"}}),
    Row(84, {{"Result Variable (file path)", "[ScriptFile]"}}),
    // Veyra - Physics
    Row(90, {{"Gravity X", "0"}, {"Gravity Y", "-9.82"}, {"Gravity Z", "0"}}),
    Row(91, {{"Gravity X", "0"}, {"Gravity Y", "-9.82"}, {"Gravity Z", "0"}}),
    Row(92, {}),
    Row(93, {{"3D Object Name", "box1"},
             {"Shape (box/sphere/plane/cylinder)", "box"},
             {"Mass (0=static)", "1"},
             {"Friction (0-1)", "0.5"},
             {"Bounciness (0-1)", "0.3"}}),
    Row(94, {{"3D Object Name", "box1"}}),
    Row(95, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(96, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(97, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}),
    Row(98, {{"3D Object Name", "box1"}}),
    Row(99, {{"3D Object Name", "box1"}, {"Result Variable", "[Velocity]"}}),
    Row(89, {{"3D Object Name", "box1"}}),
    // Veyra - Game
    Row(100, {{"Enable (True/False)", "True"}}),
    Row(101, {{"Key Code (e.g. ArrowLeft, KeyA, Space)", "ArrowLeft"},
              {"Object to check", ""},
              {"Result Variable", "[KeyDown]"}}),
    Row(102, {{"Result Variable", "[KeysDown]"}}),
    Row(103, {{"3D Object Name", "player"}, {"Delta X", "0"}, {"Delta Y", "0"}, {"Delta Z", "0"}}),
    Row(104, {{"Object 1", "player"}, {"Object 2", "enemy"}, {"Result Variable", "[Collision]"}}),
    Row(105, {{"Object 1", "player"},
              {"Object 2", "enemy"},
              {"Collision Radius", "1"},
              {"Result Variable", "[Collision]"}}),
    Row(106, {{"3D Object Name", "enemy1"}, {"Group Name", "enemies"}}),
    Row(107, {{"3D Object Name", "enemy1"}, {"Group Name", "enemies"}}),
    Row(108, {{"3D Object Name", "player"},
              {"Group Name", "enemies"},
              {"Result Variable (hit list)", "[Hits]"}}),
    Row(109, {{"Group Name", "enemies"}, {"Result Variable", "[Objects]"}}),
    Row(110, {{"Source Object", "enemy"},
              {"New Object Name", "enemy2"},
              {"X", "0"},
              {"Y", "0"},
              {"Z", "0"}}),
    Row(111, {{"3D Object Name", "box1"}, {"Result Variable", "[Exists]"}}),
    Row(112, {{"Group Name", "enemies"}, {"Result Variable", "[Count]"}}),
    // Veyra - Particles
    Row(120, {{"Particle System Name", "particles1"},
              {"Particle Count", "50"},
              {"Color (hex)", "ffaa00"},
              {"Particle Size", "0.1"},
              {"Spread Radius", "2"}}),
    Row(121, {{"Explosion Name", "explosion1"},
              {"X Position", "0"},
              {"Y Position", "0"},
              {"Z Position", "0"},
              {"Particle Count", "30"},
              {"Color (hex)", "ff4400"}}),
    Row(122, {{"Particle System Name", "particles1"}}),
    // Veyra - Sprites
    Row(125, {{"Sprite Name", "sprite1"},
              {"Image URL/Path", "[PubDir]image.png"},
              {"Width", "1"},
              {"Height", "1"}}),
    Row(126,
        {{"Sprite Name", "sprite1"}, {"Color (hex)", "ffffff"}, {"Width", "1"}, {"Height", "1"}}),
    Row(127, {{"Sprite Name", "sprite1"}, {"Opacity (0-1)", "1"}}),
    // Veyra - Lines
    Row(130, {{"Line Name", "line1"},
              {"Start X", "0"},
              {"Start Y", "0"},
              {"Start Z", "0"},
              {"End X", "1"},
              {"End Y", "1"}}),
    Row(131, {{"Line Name", "line1"},
              {"Start X", "0"},
              {"Start Y", "0"},
              {"Start Z", "0"},
              {"End X", "1"},
              {"End Y", "1"}}),
    Row(132, {{"Line Name", "line1"}, {"Color (hex)", "ffffff"}}),
    Row(133, {{"Line Name", "line1"}}),
    // Veyra - Text
    Row(135, {{"Text Name", "text1"},
              {"Text Content", "Hello World"},
              {"Font Size", "1"},
              {"Color (hex)", "ffffff"},
              {"X Position", "0"},
              {"Y Position", "2"}}),
    Row(136, {{"Text Name", "text1"}, {"New Text Content", "Updated"}, {"Color (hex)", "ffffff"}}),
    Row(137, {{"Text Name", "text1"}}),
    // Veyra - Parenting
    Row(140, {{"Child 3D Object", "weapon"}, {"Parent 3D Object", "player"}}),
    Row(141, {{"3D Object to Detach", "weapon"}}),
    Row(142, {{"3D Object Name", "weapon"}, {"Result Variable", "[ParentName]"}}),
    Row(143, {{"Parent 3D Object", "player"}, {"Result Variable", "[Children]"}}),
    // Veyra - Raycast
    Row(145,
        {{"Screen X (pixels)", "400"}, {"Screen Y (pixels)", "300"}, {"Result Variable", "[Hit]"}}),
    Row(146, {{"Result Variable", "[Hit]"}}),
    Row(147,
        {{"3D Object Name", "enemy"}, {"Look At X", "0"}, {"Look At Y", "0"}, {"Look At Z", "0"}}),
    // Veyra - Smooth Movement
    Row(150, {{"3D Object Name", "player"}, {"Direction (up/down/left/right/forward/back)", "up"}}),
    Row(151, {{"3D Object Name", "player"}}),
    Row(152, {{"Movement Speed", "0.15"}}),
    Row(153, {{"3D Object Name", "player"},
              {"Target X", "0"},
              {"Target Z", "0"},
              {"Move Speed", "0.1"}}),
    Row(154, {{"3D Object Name", "player"}}),
    Row(155, {{"3D Object Name", "player"},
              {"Min X Bound", "-6"},
              {"Max X Bound", "6"},
              {"Min Z Bound", "-6"},
              {"Max Z Bound", "6"}}),
    Row(156, {{"3D Object Name", "player"}, {"Result Variable", "[PosX]"}}),
    Row(157, {{"3D Object Name", "player"}, {"Result Variable", "[PosZ]"}}),
};

constexpr IdIndex kFieldIndex = BuildIdIndex(kFieldRows);

}  // namespace

Fields FieldsOf(int id) {
  const FieldRow* row = FindRow(kFieldRows, kFieldIndex, id);
  return row ? Fields{row->fields, row->count} : Fields{nullptr, 0};
}

}  // namespace catalogue
