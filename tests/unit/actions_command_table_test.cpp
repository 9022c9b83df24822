// Every action's command, written out by hand from the command tables: once with every slot
// null (the defaults), once with slot k holding "vk" (the argument order and the result slot).
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/command_rows.h"
#include "actions/scene_operations.h"
#include "actions_slots.h"
#include "catalogue/catalogue.h"
#include "page/page_text.h"

namespace {

// One action and what BuildCommand must give for it. The two texts are either both null or both
// set, so a test may check just the one it uses to tell a scene operation from a command.
struct Expected {
  int id;
  const char* allNull;  // nullptr: a scene operation, no command
  const char* filled;
  int resultSlot;       // 0: no result variable
};

// The script of action 17, which takes nothing from the slots and so reads the same in both
// columns. The pieces join with nothing between them and are compared byte for byte, so the space
// after "in" at the end of the first piece has to stay.
const char kClear[] =
    "window._sd=true;if(window._sc){scene.remove(window._sc);window._sc=null;}for(var k in "
    "objects){scene.remove(objects[k]);delete objects[k];}while(scene.children.length>0)scene."
    "remove(scene.children[0]);objects={};mixers=[];anims=[];moveAnims=[];camAnim=null;scene.add("
    "new THREE.AmbientLight(0xffffff,0.4));var dl=new THREE.DirectionalLight(0xffffff,0.8);dl."
    "position.set(5,10,7);dl.castShadow=true;scene.add(dl);";

// Arguments without quotes are not slot texts: createBox takes slots 1 to 5 and ends in a fixed
// 0,0,0 whatever the slots hold. The switches of actions 35 and 36 are bare too, but they are
// derived: null gives true, while the text v1 gives false. Action 100 gives false for both. Action
// 80 has no call around it, so its command is the text of slot 1 itself. The result slot follows
// the last argument, except in action 101, which skips slot 2.
const Expected kExpected[] = {
    // Scene
    {1, nullptr, nullptr, 0},
    {2, nullptr, nullptr, 0},
    {3, "setBackground('1a1a2e')", "setBackground('v1')", 0},
    // Objects
    {10, "createBox('box','1','1','1','ff0000',0,0,0)", "createBox('v1','v2','v3','v4','v5',0,0,0)", 0},
    {11, "createSphere('sphere','1','00ff00',0,0,0)", "createSphere('v1','v2','v3',0,0,0)", 0},
    {12, "createCylinder('cyl','0.5','0.5','1','0000ff',0,0,0)",
     "createCylinder('v1','v2','v3','v4','v5',0,0,0)", 0},
    {13, "createPlane('plane','10','10','888888',0,0,0)", "createPlane('v1','v2','v3','v4',0,0,0)", 0},
    {14, "createCone('cone','0.5','1','ffff00',0,0,0)", "createCone('v1','v2','v3','v4',0,0,0)", 0},
    {15, "createTorus('torus','1','0.3','ff00ff',0,0,0)", "createTorus('v1','v2','v3','v4',0,0,0)", 0},
    {16, "removeObject('')", "removeObject('v1')", 0},
    {17, kClear, kClear, 0},
    {18, "setVisible('','true')", "setVisible('v1','v2')", 0},
    // Transform
    {20, "setPosition('','0','0','0')", "setPosition('v1','v2','v3','v4')", 0},
    {21, "setRotation('','0','0','0')", "setRotation('v1','v2','v3','v4')", 0},
    {22, "setScale('','1','1','1')", "setScale('v1','v2','v3','v4')", 0},
    {23, "setColor('','ffffff')", "setColor('v1','v2')", 0},
    {24, "setOpacity('','1')", "setOpacity('v1','v2')", 0},
    {27, "setPivot('','0','0','0')", "setPivot('v1','v2','v3','v4')", 0},
    {28, "rotateAroundPivot('','0','0','0','0','0',0)", "rotateAroundPivot('v1','v2','v3','v4','v5','v6',0)", 0},
    {29, "createPivotGroup('','','0','0','0')", "createPivotGroup('v1','v2','v3','v4','v5')", 0},
    // Textures
    {25, "setTexture('','')", "setTexture('v1','v2')", 0},
    {26, "setTextureRepeat('','1','1')", "setTextureRepeat('v1','v2','v3')", 0},
    // Camera
    {30, "setCameraPos('0','3','6')", "setCameraPos('v1','v2','v3')", 0},
    {31, "setCameraTarget('0','0','0')", "setCameraTarget('v1','v2','v3')", 0},
    {32, "resetCamera()", "resetCamera()", 0},
    {33, "zoomCamera('0.8')", "zoomCamera('v1')", 0},
    {34, "panCamera('0','0')", "panCamera('v1','v2')", 0},
    {35, "enableMouse(true)", "enableMouse(false)", 0},
    {36, "enableClick(true)", "enableClick(false)", 0},
    // Animation
    {40, "rotateAnim('','0','1','0')", "rotateAnim('v1','v2','v3','v4')", 0},
    {41, "stopAnim('')", "stopAnim('v1')", 0},
    {42, "stopAllAnims()", "stopAllAnims()", 0},
    {43, "moveTo('','0','0','0','1000')", "moveTo('v1','v2','v3','v4','v5')", 0},
    {44, "orbitAnim('','0','0','0','2','1')", "orbitAnim('v1','v2','v3','v4','v5','v6')", 0},
    {45, "bounceAnim('','1','2')", "bounceAnim('v1','v2','v3')", 0},
    {46, "floatAnim('','0.5','1')", "floatAnim('v1','v2','v3')", 0},
    {47, "cameraMoveTo('0','3','6','1000')", "cameraMoveTo('v1','v2','v3','v4')", 0},
    {48, "cameraOrbitAnim('1')", "cameraOrbitAnim('v1')", 0},
    {49, "stopCameraAnim()", "stopCameraAnim()", 0},
    // Models
    {60, "loadModel('model','','1')", "loadModel('v1','v2','v3')", 0},
    {61, "loadOBJ('model','','','1')", "loadOBJ('v1','v2','v3','v4')", 0},
    {62, "playModelAnim('','')", "playModelAnim('v1','v2')", 0},
    {63, "stopModelAnim('')", "stopModelAnim('v1')", 0},
    {64, "getModelAnims('')", "getModelAnims('v1')", 2},
    {65, "loadSTL('part','','1','cccccc')", "loadSTL('v1','v2','v3','v4')", 0},
    {66, "loadPLY('scan','','1','cccccc')", "loadPLY('v1','v2','v3','v4')", 0},
    {67, "loadFBX('model','','1')", "loadFBX('v1','v2','v3')", 0},
    {68, "load3DS('model','','1')", "load3DS('v1','v2','v3')", 0},
    {69, "loadSVG('logo','','0.01','','0.2')", "loadSVG('v1','v2','v3','v4','v5')", 0},
    // Info
    {70, "getPosition('')", "getPosition('v1')", 2},
    {71, "getRotation('')", "getRotation('v1')", 2},
    {72, "getBounds('')", "getBounds('v1')", 2},
    {73, "getDistance('','')", "getDistance('v1','v2')", 3},
    {74, "getObjectList()", "getObjectList()", 1},
    {75, "screenshot()", "screenshot()", 1},
    // Advanced
    {80, "", "v1", 2},
    {81, nullptr, nullptr, 0},
    {82, nullptr, nullptr, 0},
    // Editor
    {83, nullptr, nullptr, 0},
    {84, nullptr, nullptr, 0},
    // Physics
    {90, "enablePhysics('0','-9.82','0')", "enablePhysics('v1','v2','v3')", 0},
    {91, "setGravity('0','-9.82','0')", "setGravity('v1','v2','v3')", 0},
    {92, "disablePhysics()", "disablePhysics()", 0},
    {93, "addPhysicsBody('','box','1','0.5','0.3')", "addPhysicsBody('v1','v2','v3','v4','v5')", 0},
    {94, "removePhysicsBody('')", "removePhysicsBody('v1')", 0},
    {95, "applyForce('','0','10','0')", "applyForce('v1','v2','v3','v4')", 0},
    {96, "applyImpulse('','0','10','0')", "applyImpulse('v1','v2','v3','v4')", 0},
    {97, "setVelocity('','0','0','0')", "setVelocity('v1','v2','v3','v4')", 0},
    {98, "freezeBody('')", "freezeBody('v1')", 0},
    {99, "getVelocity('')", "getVelocity('v1')", 2},
    {89, "syncPhysicsBody('')", "syncPhysicsBody('v1')", 0},
    // Game
    {100, "enableKeyboard(false)", "enableKeyboard(false)", 0},
    {101, "isKeyDown('')", "isKeyDown('v1')", 3},
    {102, "getKeysDown()", "getKeysDown()", 1},
    {103, "moveObject('','0','0','0')", "moveObject('v1','v2','v3','v4')", 0},
    {104, "checkCollision('','')", "checkCollision('v1','v2')", 3},
    {105, "checkCollisionRadius('','','1')", "checkCollisionRadius('v1','v2','v3')", 4},
    {106, "setGroup('','')", "setGroup('v1','v2')", 0},
    {107, "removeFromGroup('','')", "removeFromGroup('v1','v2')", 0},
    {108, "checkGroupCollision('','')", "checkGroupCollision('v1','v2')", 3},
    {109, "getGroup('')", "getGroup('v1')", 2},
    {110, "cloneObject('','clone','0','0','0')", "cloneObject('v1','v2','v3','v4','v5')", 0},
    {111, "objectExists('')", "objectExists('v1')", 2},
    {112, "countGroup('')", "countGroup('v1')", 2},
    // Particles
    {120, "createParticles('particles','50','ffaa00','0.1','2',2)",
     "createParticles('v1','v2','v3','v4','v5',2)", 0},
    {121, "explode('explosion','0','0','0','30','ff4400',5,1)", "explode('v1','v2','v3','v4','v5','v6',5,1)", 0},
    {122, "removeParticles('')", "removeParticles('v1')", 0},
    // Sprites
    {125, "createSprite('sprite','','1','1')", "createSprite('v1','v2','v3','v4')", 0},
    {126, "createColorSprite('sprite','ffffff','1','1')", "createColorSprite('v1','v2','v3','v4')", 0},
    {127, "setSpriteOpacity('','1')", "setSpriteOpacity('v1','v2')", 0},
    // Lines
    {130, "createLine('line','0','0','0','1','1',0,'ffffff',1)",
     "createLine('v1','v2','v3','v4','v5','v6',0,'ffffff',1)", 0},
    {131, "updateLine('','0','0','0','1','1',0)", "updateLine('v1','v2','v3','v4','v5','v6',0)", 0},
    {132, "setLineColor('','ffffff')", "setLineColor('v1','v2')", 0},
    {133, "removeLine('')", "removeLine('v1')", 0},
    // Text
    {135, "createText3D('text','Hello','1','ffffff','0','2',0)", "createText3D('v1','v2','v3','v4','v5','v6',0)", 0},
    {136, "updateText3D('','','ffffff')", "updateText3D('v1','v2','v3')", 0},
    {137, "removeText3D('')", "removeText3D('v1')", 0},
    // Parenting
    {140, "attachTo('','')", "attachTo('v1','v2')", 0},
    {141, "detach('')", "detach('v1')", 0},
    {142, "getParent('')", "getParent('v1')", 2},
    {143, "getChildren('')", "getChildren('v1')", 2},
    // Raycast
    {145, "raycast('400','300')", "raycast('v1','v2')", 3},
    {146, "raycastFromCamera()", "raycastFromCamera()", 1},
    {147, "lookAt('','0','0','0')", "lookAt('v1','v2','v3','v4')", 0},
    // Smooth Movement
    {150, "setSmoothMove('','')", "setSmoothMove('v1','v2')", 0},
    {151, "stopSmoothMove('')", "stopSmoothMove('v1')", 0},
    {152, "setSmoothSpeed('0.15')", "setSmoothSpeed('v1')", 0},
    {153, "setTargetMove('','0','0','0.1')", "setTargetMove('v1','v2','v3','v4')", 0},
    {154, "stopTargetMove('')", "stopTargetMove('v1')", 0},
    {155, "clampPosition('','-6','6','-6','6')", "clampPosition('v1','v2','v3','v4','v5')", 0},
    {156, "getPositionX('')", "getPositionX('v1')", 2},
    {157, "getPositionZ('')", "getPositionZ('v1')", 2},
};

// Gives each slot a text of its own, so that swapped or repeated arguments show up in the
// comparison; slot 3 holds v3.
std::string SlotValue(int k) { return "v" + std::to_string(k); }

// Compares the ids as sets in both directions, so an action missing from the table above fails
// just as one missing from the catalogue does. Catalogue entries with id 0 are left out of the
// comparison.
TEST(CommandTable, CoversExactlyTheCatalogueActions) {
  std::set<int> catalogued;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    if (catalogue::Entries()[i].id != 0) catalogued.insert(catalogue::Entries()[i].id);
  }
  std::set<int> expected;
  // A set drops duplicates silently, so the result of the insert is what reveals an id listed
  // twice.
  for (const Expected& e : kExpected) EXPECT_TRUE(expected.insert(e.id).second) << "twice: " << e.id;
  // The fixed count has to be changed by hand together with the table whenever an action is added
  // or removed.
  EXPECT_EQ(expected.size(), 112u);
  EXPECT_EQ(expected, catalogued);
}

// Also checks that commands and scene operations exclude each other: an id without a command must
// have an operation, and an id with a command must have none. For action 10 the expected text is
// the one with 'box' and the sizes of 1.
TEST(CommandTable, AllSlotsNullGiveTheDefaults) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE("action " + std::to_string(e.id));
    SlotArray slots{};
    std::optional<actions::Command> command = actions::BuildCommand(e.id, slots.get());
    if (!e.allNull) {
      EXPECT_FALSE(command.has_value());
      EXPECT_NE(actions::FindSceneOperation(e.id), nullptr);
      continue;
    }
    // A fatal check, because the lines below dereference the command. It ends the whole loop, and
    // the trace above names the action at which it stopped.
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(actions::FindSceneOperation(e.id), nullptr);
    EXPECT_EQ(command->text, e.allNull);
    // This holds for actions that do return something as well: action 70 has its result in slot 2,
    // but with that slot null no variable is named.
    EXPECT_FALSE(command->resultVariable.has_value()) << "a null result slot names no variable";
  }
}

// Traced for action 105: slots 1 to 3 become 'v1','v2','v3' in the call, and v4 from slot 4 must
// come back as the result variable instead of appearing in the text.
TEST(CommandTable, FilledSlotsKeepTheirOrderAndNameTheResultVariable) {
  for (const Expected& e : kExpected) {
    // Scene operations have no text to compare, and the test with null slots already covers them.
    if (!e.filled) continue;
    SCOPED_TRACE("action " + std::to_string(e.id));
    // Element 0 stays unused so that the index equals the slot number; slot 0 gets the rectangle
    // name instead.
    std::string values[7];
    for (int k = 1; k < 7; ++k) values[k] = SlotValue(k);
    SlotArray slots{"Rectangle1", values[1].c_str(), values[2].c_str(), values[3].c_str(),
                    values[4].c_str(), values[5].c_str(), values[6].c_str()};
    std::optional<actions::Command> command = actions::BuildCommand(e.id, slots.get());
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->text, e.filled);
    if (e.resultSlot) {
      // The optional is compared directly with the text, so a missing variable fails the check
      // here without being dereferenced.
      EXPECT_EQ(command->resultVariable, SlotValue(e.resultSlot));
    } else {
      EXPECT_FALSE(command->resultVariable.has_value());
    }
  }
}

// Action 70 reads its object from slot 1 and its result variable from slot 2. The brackets around
// the variable must survive, and the call must hold the object name alone.
TEST(CommandTable, ResultVariableIsPassedAsWrittenAndTakesNoPartInTheText) {
  SlotArray bracketed{"Rectangle1", "box1", "[Position]"};
  std::optional<actions::Command> command = actions::BuildCommand(70, bracketed.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "getPosition('box1')");
  EXPECT_EQ(command->resultVariable, "[Position]");

  SlotArray empty{"Rectangle1", "box1", ""};
  command = actions::BuildCommand(70, empty.get());
  ASSERT_TRUE(command.has_value());
  // Empty text still counts as a given variable name; only a null slot leaves the optional without
  // a value.
  EXPECT_EQ(command->resultVariable, "");
}

// Slot 2 of action 101 lies between the key and the result variable but feeds neither. The filled
// case puts quotes and spaces there, so any use of it would change the text, and the result must
// still come from slot 3.
TEST(CommandTable, IsKeyDownIgnoresSlotTwo) {
  SlotArray without{"R", "87", nullptr, "[Down]"};
  SlotArray with{"R", "87", "anything 'at' all", "[Down]"};
  std::optional<actions::Command> a = actions::BuildCommand(101, without.get());
  std::optional<actions::Command> b = actions::BuildCommand(101, with.get());
  // Both commands have to exist before either is dereferenced below.
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->text, "isKeyDown('87')");
  EXPECT_EQ(b->text, a->text);
  EXPECT_EQ(b->resultVariable, "[Down]");
}

// Tries the gaps between the assigned ids, such as 19 or 85, a margin on both sides of the range,
// and the two extremes of int, where a lookup that computes with the id could overflow.
TEST(CommandTable, IdsWithoutAnActionHaveNoCommandAndNoOperation) {
  std::set<int> assigned;
  for (const Expected& e : kExpected) assigned.insert(e.id);
  // Every slot is filled, so a missing command can only come from the id and not from an absent
  // argument.
  SlotArray slots{"Rectangle1", "a", "b", "c", "d", "e", "f"};
  std::vector<int> ids = {INT_MIN, INT_MAX};
  for (int id = -5; id <= 200; ++id) {
    if (!assigned.count(id)) ids.push_back(id);
  }
  for (int id : ids) {
    SCOPED_TRACE("id " + std::to_string(id));
    EXPECT_FALSE(actions::BuildCommand(id, slots.get()).has_value());
    EXPECT_EQ(actions::FindSceneOperation(id), nullptr);
  }
}

// The page declares its functions at the top level, one `function name(` at a line's start.
std::set<std::string> PageFunctions() {
  // The copy must be a named string that lives through the loop, because the regex iterators point
  // into it.
  const std::string page(page::ScenePageText());
  // Accepts a declaration only at the very start of the page or right after a line feed, so
  // indented functions are not collected. The match ends at the opening parenthesis and leaves the
  // next line feed unread, which lets a declaration on the following line match as well.
  const std::regex declaration(R"((?:^|\n)function ([A-Za-z_$][A-Za-z0-9_$]*)\()");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), declaration); it != std::sregex_iterator(); ++it) {
    // Group 1 is the bare name, without the keyword and the parenthesis.
    names.insert((*it)[1]);
  }
  return names;
}

// Ties the command rows to the page's script: a function renamed on one side only would still
// build a correct-looking command, and the call would fail when the page runs it. Only the name is
// checked, not the number or order of the arguments.
TEST(CommandTable, EveryPageFunctionARowCallsIsDefinedByTheEmbeddedPage) {
  const std::set<std::string> defined = PageFunctions();
  // Stops here if the pattern no longer fits the page's way of writing declarations; otherwise
  // each row would be reported as calling an undefined function.
  ASSERT_GT(defined.size(), 100u) << "the page's declarations were not found";
  const std::regex fixedCall(R"(([A-Za-z_$][A-Za-z0-9_$]*)\(\))");  // a fixed script that is one call
  int checked = 0;
  for (const catalogue::Entry* entry = catalogue::Entries(); entry != catalogue::Entries() + catalogue::EntryCount();
       ++entry) {
    const actions::CommandRow* row = actions::FindCommandRow(entry->id);
    // An entry without a command row has no function name to look up.
    if (!row) continue;
    std::string called;
    std::smatch call;
    // Has to be a named string because the match results refer to its characters. A first argument
    // without text becomes an empty string, which the pattern below cannot match.
    const std::string script = row->args[0].text ? row->args[0].text : "";
    if (row->function) {
      called = row->function;
    } else if (row->args[0].kind == actions::ArgKind::Bare && std::regex_match(script, call, fixedCall)) {
      called = call[1];
    } else {
      continue;  // a whole script of its own, or the user's script
    }
    EXPECT_TRUE(defined.count(called)) << entry->name << " calls " << called << ", which the page does not define";
    ++checked;
  }
  // Guards against a loop that skips nearly everything and so passes without having tested much.
  EXPECT_GT(checked, 90);
}

}  // namespace
