#include "actions/command_rows.h"

#include <algorithm>
#include <iterator>

namespace actions {
namespace {

constexpr Arg Slot(int slot, const char* fallback = nullptr) { return {ArgKind::Slot, slot, fallback}; }
constexpr Arg Url(int slot) { return {ArgKind::SlotUrl, slot, nullptr}; }
constexpr Arg Num(const char* number) { return {ArgKind::Bare, 0, number}; }
constexpr Arg Script(const char* script) { return {ArgKind::Bare, 0, script}; }
constexpr Arg Text(const char* text) { return {ArgKind::Text, 0, text}; }
constexpr Arg Verbatim(int slot) { return {ArgKind::SlotVerbatim, slot, nullptr}; }
constexpr Arg Lenient(int slot) { return {ArgKind::LenientSwitch, slot, nullptr}; }
constexpr Arg Strict(int slot) { return {ArgKind::StrictSwitch, slot, nullptr}; }

constexpr int kNoResult = 0;
constexpr const char* kScript = nullptr;  // the row's one argument is the whole script

constexpr Arg kZero = Num("0");

constexpr const char kClearScript[] =
    "window._sd=true;if(window._sc){scene.remove(window._sc);window._sc=null;}"
    "for(var k in objects){scene.remove(objects[k]);delete objects[k];}"
    "while(scene.children.length>0)scene.remove(scene.children[0]);"
    "objects={};mixers=[];anims=[];moveAnims=[];camAnim=null;"
    "scene.add(new THREE.AmbientLight(0xffffff,0.4));"
    "var dl=new THREE.DirectionalLight(0xffffff,0.8);dl.position.set(5,10,7);dl.castShadow=true;"
    "scene.add(dl);";

constexpr CommandRow kRows[] = {
    // Scene
    {3, "setBackground", kNoResult, {Slot(1, "1a1a2e")}},
    // Objects
    {10, "createBox", kNoResult,
     {Slot(1, "box"), Slot(2, "1"), Slot(3, "1"), Slot(4, "1"), Slot(5, "ff0000"), kZero, kZero, kZero}},
    {11, "createSphere", kNoResult, {Slot(1, "sphere"), Slot(2, "1"), Slot(3, "00ff00"), kZero, kZero, kZero}},
    {12, "createCylinder", kNoResult,
     {Slot(1, "cyl"), Slot(2, "0.5"), Slot(3, "0.5"), Slot(4, "1"), Slot(5, "0000ff"), kZero, kZero, kZero}},
    {13, "createPlane", kNoResult,
     {Slot(1, "plane"), Slot(2, "10"), Slot(3, "10"), Slot(4, "888888"), kZero, kZero, kZero}},
    {14, "createCone", kNoResult,
     {Slot(1, "cone"), Slot(2, "0.5"), Slot(3, "1"), Slot(4, "ffff00"), kZero, kZero, kZero}},
    {15, "createTorus", kNoResult,
     {Slot(1, "torus"), Slot(2, "1"), Slot(3, "0.3"), Slot(4, "ff00ff"), kZero, kZero, kZero}},
    {16, "removeObject", kNoResult, {Slot(1)}},
    {17, kScript, kNoResult, {Script(kClearScript)}},
    {18, "setVisible", kNoResult, {Slot(1), Slot(2, "true")}},
    // Transform
    {20, "setPosition", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {21, "setRotation", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {22, "setScale", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "1"), Slot(4, "1")}},
    {23, "setColor", kNoResult, {Slot(1), Slot(2, "ffffff")}},
    {24, "setOpacity", kNoResult, {Slot(1), Slot(2, "1")}},
    {27, "setPivot", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {28, "rotateAroundPivot", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "0"), Slot(6, "0"), kZero}},
    {29, "createPivotGroup", kNoResult, {Slot(1), Slot(2), Slot(3, "0"), Slot(4, "0"), Slot(5, "0")}},
    // Textures
    {25, "setTexture", kNoResult, {Slot(1), Url(2)}},
    {26, "setTextureRepeat", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "1")}},
    // Camera
    {30, "setCameraPos", kNoResult, {Slot(1, "0"), Slot(2, "3"), Slot(3, "6")}},
    {31, "setCameraTarget", kNoResult, {Slot(1, "0"), Slot(2, "0"), Slot(3, "0")}},
    {32, kScript, kNoResult, {Script("resetCamera()")}},
    {33, "zoomCamera", kNoResult, {Slot(1, "0.8")}},
    {34, "panCamera", kNoResult, {Slot(1, "0"), Slot(2, "0")}},
    {35, "enableMouse", kNoResult, {Lenient(1)}},
    {36, "enableClick", kNoResult, {Lenient(1)}},
    // Animation
    {40, "rotateAnim", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "1"), Slot(4, "0")}},
    {41, "stopAnim", kNoResult, {Slot(1)}},
    {42, kScript, kNoResult, {Script("stopAllAnims()")}},
    {43, "moveTo", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1000")}},
    {44, "orbitAnim", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "2"), Slot(6, "1")}},
    {45, "bounceAnim", kNoResult, {Slot(1), Slot(2, "1"), Slot(3, "2")}},
    {46, "floatAnim", kNoResult, {Slot(1), Slot(2, "0.5"), Slot(3, "1")}},
    {47, "cameraMoveTo", kNoResult, {Slot(1, "0"), Slot(2, "3"), Slot(3, "6"), Slot(4, "1000")}},
    {48, "cameraOrbitAnim", kNoResult, {Slot(1, "1")}},
    {49, kScript, kNoResult, {Script("stopCameraAnim()")}},
    // Models
    {60, "loadModel", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {61, "loadOBJ", kNoResult, {Slot(1, "model"), Url(2), Url(3), Slot(4, "1")}},
    {62, "playModelAnim", kNoResult, {Slot(1), Slot(2)}},
    {63, "stopModelAnim", kNoResult, {Slot(1)}},
    {64, "getModelAnims", 2, {Slot(1)}},
    {65, "loadSTL", kNoResult, {Slot(1, "part"), Url(2), Slot(3, "1"), Slot(4, "cccccc")}},
    {66, "loadPLY", kNoResult, {Slot(1, "scan"), Url(2), Slot(3, "1"), Slot(4, "cccccc")}},
    {67, "loadFBX", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {68, "load3DS", kNoResult, {Slot(1, "model"), Url(2), Slot(3, "1")}},
    {69, "loadSVG", kNoResult, {Slot(1, "logo"), Url(2), Slot(3, "0.01"), Slot(4), Slot(5, "0.2")}},
    // Info
    {70, "getPosition", 2, {Slot(1)}},
    {71, "getRotation", 2, {Slot(1)}},
    {72, "getBounds", 2, {Slot(1)}},
    {73, "getDistance", 3, {Slot(1), Slot(2)}},
    {74, kScript, 1, {Script("getObjectList()")}},
    {75, kScript, 1, {Script("screenshot()")}},
    // Advanced: the author's own script
    {80, kScript, 2, {Verbatim(1)}},
    // Physics
    {90, "enablePhysics", kNoResult, {Slot(1, "0"), Slot(2, "-9.82"), Slot(3, "0")}},
    {91, "setGravity", kNoResult, {Slot(1, "0"), Slot(2, "-9.82"), Slot(3, "0")}},
    {92, kScript, kNoResult, {Script("disablePhysics()")}},
    {93, "addPhysicsBody", kNoResult,
     {Slot(1), Slot(2, "box"), Slot(3, "1"), Slot(4, "0.5"), Slot(5, "0.3")}},
    {94, "removePhysicsBody", kNoResult, {Slot(1)}},
    {95, "applyForce", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "10"), Slot(4, "0")}},
    {96, "applyImpulse", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "10"), Slot(4, "0")}},
    {97, "setVelocity", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {98, "freezeBody", kNoResult, {Slot(1)}},
    {99, "getVelocity", 2, {Slot(1)}},
    {89, "syncPhysicsBody", kNoResult, {Slot(1)}},
    // Game
    {100, "enableKeyboard", kNoResult, {Strict(1)}},
    {101, "isKeyDown", 3, {Slot(1)}},
    {102, kScript, 1, {Script("getKeysDown()")}},
    {103, "moveObject", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    {104, "checkCollision", 3, {Slot(1), Slot(2)}},
    {105, "checkCollisionRadius", 4, {Slot(1), Slot(2), Slot(3, "1")}},
    {106, "setGroup", kNoResult, {Slot(1), Slot(2)}},
    {107, "removeFromGroup", kNoResult, {Slot(1), Slot(2)}},
    {108, "checkGroupCollision", 3, {Slot(1), Slot(2)}},
    {109, "getGroup", 2, {Slot(1)}},
    {110, "cloneObject", kNoResult, {Slot(1), Slot(2, "clone"), Slot(3, "0"), Slot(4, "0"), Slot(5, "0")}},
    {111, "objectExists", 2, {Slot(1)}},
    {112, "countGroup", 2, {Slot(1)}},
    // Particles
    {120, "createParticles", kNoResult,
     {Slot(1, "particles"), Slot(2, "50"), Slot(3, "ffaa00"), Slot(4, "0.1"), Slot(5, "2"), Num("2")}},
    {121, "explode", kNoResult,
     {Slot(1, "explosion"), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "30"), Slot(6, "ff4400"),
      Num("5"), Num("1")}},
    {122, "removeParticles", kNoResult, {Slot(1)}},
    // Sprites
    {125, "createSprite", kNoResult, {Slot(1, "sprite"), Url(2), Slot(3, "1"), Slot(4, "1")}},
    {126, "createColorSprite", kNoResult, {Slot(1, "sprite"), Slot(2, "ffffff"), Slot(3, "1"), Slot(4, "1")}},
    {127, "setSpriteOpacity", kNoResult, {Slot(1), Slot(2, "1")}},
    // Lines: the end point's z is 0; a new line is white and 1 wide
    {130, "createLine", kNoResult,
     {Slot(1, "line"), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1"), Slot(6, "1"), kZero,
      Text("ffffff"), Num("1")}},
    {131, "updateLine", kNoResult,
     {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0"), Slot(5, "1"), Slot(6, "1"), kZero}},
    {132, "setLineColor", kNoResult, {Slot(1), Slot(2, "ffffff")}},
    {133, "removeLine", kNoResult, {Slot(1)}},
    // Text labels: z is 0
    {135, "createText3D", kNoResult,
     {Slot(1, "text"), Slot(2, "Hello"), Slot(3, "1"), Slot(4, "ffffff"), Slot(5, "0"), Slot(6, "2"), kZero}},
    {136, "updateText3D", kNoResult, {Slot(1), Slot(2), Slot(3, "ffffff")}},
    {137, "removeText3D", kNoResult, {Slot(1)}},
    // Parenting
    {140, "attachTo", kNoResult, {Slot(1), Slot(2)}},
    {141, "detach", kNoResult, {Slot(1)}},
    {142, "getParent", 2, {Slot(1)}},
    {143, "getChildren", 2, {Slot(1)}},
    // Raycast
    {145, "raycast", 3, {Slot(1, "400"), Slot(2, "300")}},
    {146, kScript, 1, {Script("raycastFromCamera()")}},
    {147, "lookAt", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0")}},
    // Smooth Movement
    {150, "setSmoothMove", kNoResult, {Slot(1), Slot(2)}},
    {151, "stopSmoothMove", kNoResult, {Slot(1)}},
    {152, "setSmoothSpeed", kNoResult, {Slot(1, "0.15")}},
    {153, "setTargetMove", kNoResult, {Slot(1), Slot(2, "0"), Slot(3, "0"), Slot(4, "0.1")}},
    {154, "stopTargetMove", kNoResult, {Slot(1)}},
    {155, "clampPosition", kNoResult, {Slot(1), Slot(2, "-6"), Slot(3, "6"), Slot(4, "-6"), Slot(5, "6")}},
    {156, "getPositionX", 2, {Slot(1)}},
    {157, "getPositionZ", 2, {Slot(1)}},
};

}  // namespace

const CommandRow* FindCommandRow(int actionId) {
  auto row = std::find_if(std::begin(kRows), std::end(kRows),
                          [actionId](const CommandRow& r) { return r.id == actionId; });
  return row == std::end(kRows) ? nullptr : row;
}

}  // namespace actions
