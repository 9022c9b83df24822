// Veyra - Models, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kLoadModel = 60;
inline constexpr int kLoadOBJ = 61;
inline constexpr int kPlayModelAnim = 62;
inline constexpr int kStopModelAnim = 63;
inline constexpr int kGetModelAnims = 64;
inline constexpr int kLoadSTL = 65;
inline constexpr int kLoadPLY = 66;
inline constexpr int kLoadFBX = 67;
inline constexpr int kLoad3DS = 68;
inline constexpr int kLoadSVG = 69;

}  // namespace catalogue::ids

namespace catalogue::records {

inline constexpr char kAnimatedModel[] =
    "VeyraLoadModel Rectangle1 robot \"[PubDir]models/animated.glb\" 1\n"
    "waitfor [SceneMsg] loaded:robot 20000";

// clang-format off
inline constexpr ActionRecord kModelsActions[] = {
    {kLoadModel, "VeyraLoadModel", "Load GLTF/GLB model",
     "Load GLTF Model",
     "Load GLTF or GLB 3D model file. Scale adjusts size (1=normal).",
     {Text("Model Name", "model1", "model"),
      File("GLTF/GLB Path", "[PubDir]model.glb", FileKind::Gltf),
      Number("Scale", "1", "1")},
     Calls("loadModel"),
     {"", "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the file arrives; "
      "\"loaded:<name>\" once the model is in the scene, or \"error:load_failed:<name>:<error>\"; "
      "\"warn:file_failed:<name>:<url>\" for each of its own files (textures, buffers) that fails", "",
      "VeyraLoadModel Rectangle1 robot \"[PubDir]models/animated.glb\" 1", "waitfor [SceneMsg] loaded:robot 20000",
      Picture::Drawn,
      {{"The file arrives after the action returns, and `loaded:NAME` follows. The name exists "
        "from the action on: what is done to it meanwhile (moving, scaling, hiding, removing) "
        "stays with the model when it arrives.",
        "tests/page/loaders.test.mjs: what is done to the name before the model arrives stays "
        "with the model"}}}},
    {kLoadOBJ, "VeyraLoadOBJ", "Load OBJ model",
     "Load OBJ Model",
     "Load OBJ model with optional MTL material file. Scale adjusts size.",
     {Text("Model Name", "model1", "model"),
      File("OBJ Path", "[PubDir]model.obj", FileKind::Obj),
      File("MTL Path (opt)", "", FileKind::Mtl),
      Number("Scale", "1", "1")},
     Calls("loadOBJ"),
     {"", "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the OBJ file "
      "arrives; \"warn:mtl_failed:<name>\" when "
      "the MTL file fails (the model then loads without it); \"loaded:<name>\" once the model is "
      "in the scene, or \"error:obj_load_failed:<name>:<error>\"; \"warn:file_failed:<name>:<url>\" for "
      "each texture that fails", "",
      "VeyraLoadOBJ Rectangle1 crate \"[PubDir]models/cube.obj\" \"[PubDir]models/cube.mtl\" 1",
      "waitfor [SceneMsg] loaded:crate 20000", Picture::Drawn}},
    {kPlayModelAnim, "VeyraPlayModelAnim", "Play model animation",
     "Play Model Animation",
     "Play animation in loaded model. Leave name empty for default animation.",
     {Text("Model Name", "model1"),
      Text("Animation Name (opt)", "")},
     Calls("playModelAnim"),
     {"", "", kAnimatedModel, "VeyraPlayModelAnim Rectangle1 robot Hop", kSettle, Picture::None}},
    {kStopModelAnim, "VeyraStopModelAnim", "Stop model animation",
     "Stop Model Animation",
     "Stop animation playing on a model.",
     {Text("Model Name", "model1")},
     Calls("stopModelAnim"),
     {"", "", kAnimatedModel, "VeyraStopModelAnim Rectangle1 robot", "", Picture::None}},
    {kGetModelAnims, "VeyraGetModelAnims", "Get animation list",
     "Get Model Animations",
     "Get list of available animation names in model.",
     {Text("Model Name", "model1"),
      Result("Result Variable", "[Anims]")},
     Calls("getModelAnims"),
     {"the model's animation names in file order, joined by \",\" (such as Spin,Hop,Grow); "
      "empty when it has none or was not loaded", "", kAnimatedModel, "VeyraGetModelAnims Rectangle1 robot [Anims]",
      "", Picture::None}},
    {kLoadSTL, "VeyraLoadSTL", "Load STL model",
     "Load STL Model",
     "Load STL model file (CAD/3D printing format). Returns geometry only - specify color. Scale "
     "adjusts size.",
     {Text("Model Name", "part1", "part"),
      File("STL File Path", "[PubDir]model.stl", FileKind::Stl),
      Number("Scale", "1", "1"),
      Text("Color (hex)", "cccccc", "cccccc")},
     Calls("loadSTL"),
     {"", "\"loading:<name>:<url>\" at the start; then as VeyraLoadModel, with "
      "\"error:stl_load_failed:<name>:<error>\" on failure", "",
      "VeyraLoadSTL Rectangle1 part \"[PubDir]models/cube_ascii.stl\" 1 cccccc",
      "waitfor [SceneMsg] loaded:part 20000", Picture::Drawn}},
    {kLoadPLY, "VeyraLoadPLY", "Load PLY model",
     "Load PLY Model",
     "Load PLY point cloud or mesh file (3D scan format). Uses vertex colors if present, otherwise "
     "uses specified color.",
     {Text("Model Name", "scan1", "scan"),
      File("PLY File Path", "[PubDir]model.ply", FileKind::Ply),
      Number("Scale", "1", "1"),
      Text("Color (hex, if no vertex colors)", "cccccc", "cccccc")},
     Calls("loadPLY"),
     {"", "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the file "
      "arrives; \"loaded:<name>\", or \"error:ply_load_failed:<name>:<error>\"", "",
      "VeyraLoadPLY Rectangle1 scan \"[PubDir]models/coloured.ply\" 1 cccccc", "waitfor [SceneMsg] loaded:scan 20000",
      Picture::Drawn}},
    {kLoadFBX, "VeyraLoadFBX", "Load FBX model",
     "Load FBX Model",
     "Load FBX model file (Autodesk format). Supports skeletal animations, materials, textures. "
     "Scale adjusts size.",
     {Text("Model Name", "model1", "model"),
      File("FBX File Path", "[PubDir]model.fbx", FileKind::Fbx),
      Number("Scale", "1", "1")},
     Calls("loadFBX"),
     {"", "\"loading:<name>:<url>\" at the start; then as VeyraLoadModel, with "
      "\"error:fbx_load_failed:<name>:<error>\" on failure; \"warn:file_failed:<name>:<url>\" for each "
      "texture that fails", "", "VeyraLoadFBX Rectangle1 rig \"[PubDir]models/cube_binary.fbx\" 1",
      "waitfor [SceneMsg] loaded:rig 20000", Picture::Drawn}},
    {kLoad3DS, "VeyraLoad3DS", "Load 3DS model",
     "Load 3DS Model",
     "Load 3DS model file (3ds Max format). Supports materials and textures from same folder. "
     "Scale adjusts size.",
     {Text("Model Name", "model1", "model"),
      File("3DS File Path", "[PubDir]model.3ds", FileKind::ThreeDs),
      Number("Scale", "1", "1")},
     Calls("load3DS"),
     {"", "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the file "
      "arrives; \"loaded:<name>\", or \"error:3ds_load_failed:<name>:<error>\"; \"warn:file_failed:<name>:<url>\" for each texture "
      "that fails", "", "VeyraLoad3DS Rectangle1 chest \"[PubDir]models/cube.3ds\" 1",
      "waitfor [SceneMsg] loaded:chest 20000", Picture::Drawn}},
    {kLoadSVG, "VeyraLoadSVG", "Load SVG file",
     "Load SVG File",
     "Load SVG file and extrude to 3D. Scale adjusts size (try 0.01 for typical SVGs). Depth "
     "is the extrusion thickness in scene units.",
     {Text("Model Name", "logo1", "logo"),
      File("SVG File Path", "[PubDir]image.svg", FileKind::Svg),
      Number("Scale", "0.01", "0.01"),
      Text("Color (hex, blank=use SVG)", ""),
      Number("Extrude Depth", "0.2", "0.2")},
     Calls("loadSVG"),
     {"", "\"loading:<name>:<url>\" at the start; \"progress:<name>:<percent>\" while the file "
      "arrives; \"loaded:<name>\", or \"error:svg_load_failed:<name>:<error>\"", "",
      "VeyraLoadSVG Rectangle1 logo \"[PubDir]models/drawing.svg\" 0.02 \"\" 0.2",
      "waitfor [SceneMsg] loaded:logo 20000", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kModelsCategory{"Veyra - Models", kModelsActions};

}  // namespace catalogue::records
