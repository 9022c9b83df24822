// The commands: every parameter the dialog offers reaches the command, and the catalogue's
// actions as written out by hand, once with every slot null (the defaults), once with slot k
// holding "vk" (the argument order and the result slot).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "actions/command.h"
#include "actions/command_rows.h"
#include "actions/scene_operations.h"
#include "actions_slots.h"
#include "catalogue/categories.h"
#include "catalogue/catalogue.h"
#include "ids_without_action.h"
#include "page/page_text.h"

namespace {

using namespace catalogue::ids;

// One action's expected results. AllSlotsNullGiveTheDefaults compares the first text,
// FilledSlotsKeepTheirOrderAndNameTheResultVariable the second text and the result slot.
struct Expected {
  int id;
  const char* allNull;  // nullptr: a scene operation, no command
  // A quoted parameter shows its slot's text, while a switch shows how "v1" is read:
  // enableMouse(true) by default becomes enableMouse(false) here.
  const char* filled;
  // Counted like the slots, where 0 is the rectangle's name and parameters start at 1. For
  // kGetDistance, slots 1 and 2 go into the call and 3 names the variable, so "v3" is expected.
  int resultSlot;       // 0: no result variable
};

// Expected in both columns, since no slot takes part in it. The while loop removes the first child
// until the scene is empty, which takes the lights out too, so the script ends by adding an
// ambient and a directional light again.
const char kClearScript[] =
    "window._sd=true;if(window._sc){scene.remove(window._sc);window._sc=null;}for(var k in "
    "objects){scene.remove(objects[k]);delete objects[k];}while(scene.children.length>0)scene."
    "remove(scene.children[0]);objects={};mixers=[];anims=[];moveAnims=[];camAnim=null;scene.add("
    "new THREE.AmbientLight(0xffffff,0.4));var dl=new THREE.DirectionalLight(0xffffff,0.8);dl."
    "position.set(5,10,7);dl.castShadow=true;scene.add(dl);";

// The texts are compared byte for byte, so quotes count: '1' is passed as a string, a bare 0 or
// true is not. The tests look actions up by id, so the order of the rows is free, but an id may
// appear only once. An empty text is still a command, as in kExecute's row; only nullptr marks a
// scene operation.
const Expected kExpected[] = {
    // Scene
    {kCreate, nullptr, nullptr, 0},
    {kDelete, nullptr, nullptr, 0},
    {kBackground, "setBackground('1a1a2e')", "setBackground('v1')", 0},
    // Objects
    {kCreateBox, "createBox('box','1','1','1','ff0000',0,0,0)", "createBox('v1','v2','v3','v4','v5',0,0,0)", 0},
    {kCreateSphere, "createSphere('sphere','1','00ff00',0,0,0)", "createSphere('v1','v2','v3',0,0,0)", 0},
    {kCreateCylinder, "createCylinder('cyl','0.5','0.5','1','0000ff',0,0,0)",
     "createCylinder('v1','v2','v3','v4','v5',0,0,0)", 0},
    {kCreatePlane, "createPlane('plane','10','10','888888',0,0,0)", "createPlane('v1','v2','v3','v4',0,0,0)", 0},
    {kCreateCone, "createCone('cone','0.5','1','ffff00',0,0,0)", "createCone('v1','v2','v3','v4',0,0,0)", 0},
    {kCreateTorus, "createTorus('torus','1','0.3','ff00ff',0,0,0)", "createTorus('v1','v2','v3','v4',0,0,0)", 0},
    {kRemove, "removeObject('')", "removeObject('v1')", 0},
    {kClear, kClearScript, kClearScript, 0},
    {kSetVisible, "setVisible('','true')", "setVisible('v1','v2')", 0},
    // Transform
    {kSetPosition, "setPosition('','0','0','0')", "setPosition('v1','v2','v3','v4')", 0},
    {kSetRotation, "setRotation('','0','0','0')", "setRotation('v1','v2','v3','v4')", 0},
    {kSetScale, "setScale('','1','1','1')", "setScale('v1','v2','v3','v4')", 0},
    {kSetColor, "setColor('','ffffff')", "setColor('v1','v2')", 0},
    {kSetOpacity, "setOpacity('','1')", "setOpacity('v1','v2')", 0},
    {kSetPivot, "setPivot('','0','0','0')", "setPivot('v1','v2','v3','v4')", 0},
    {kRotateAroundPivot, "rotateAroundPivot('','0','0','0','0','0',0)", "rotateAroundPivot('v1','v2','v3','v4','v5','v6',0)", 0},
    {kCreatePivotGroup, "createPivotGroup('','','0','0','0')", "createPivotGroup('v1','v2','v3','v4','v5')", 0},
    // Textures
    {kSetTexture, "setTexture('','')", "setTexture('v1','v2')", 0},
    {kSetTextureRepeat, "setTextureRepeat('','1','1')", "setTextureRepeat('v1','v2','v3')", 0},
    // Camera
    {kCameraPosition, "setCameraPos('0','3','6')", "setCameraPos('v1','v2','v3')", 0},
    {kCameraTarget, "setCameraTarget('0','0','0')", "setCameraTarget('v1','v2','v3')", 0},
    {kCameraReset, "resetCamera()", "resetCamera()", 0},
    {kZoom, "zoomCamera('0.8')", "zoomCamera('v1')", 0},
    {kPan, "panCamera('0','0')", "panCamera('v1','v2')", 0},
    {kMouseControl, "enableMouse(true)", "enableMouse(false)", 0},
    {kEnableClick, "enableClick(true)", "enableClick(false)", 0},
    // Animation
    {kRotate, "rotateAnim('','0','1','0')", "rotateAnim('v1','v2','v3','v4')", 0},
    {kStopRotate, "stopAnim('')", "stopAnim('v1')", 0},
    {kStopAll, "stopAllAnims()", "stopAllAnims()", 0},
    {kMoveTo, "moveTo('','0','0','0','1000')", "moveTo('v1','v2','v3','v4','v5')", 0},
    {kOrbit, "orbitAnim('','0','0','0','2','1')", "orbitAnim('v1','v2','v3','v4','v5','v6')", 0},
    {kBounce, "bounceAnim('','1','2')", "bounceAnim('v1','v2','v3')", 0},
    {kFloat, "floatAnim('','0.5','1')", "floatAnim('v1','v2','v3')", 0},
    {kCameraMoveTo, "cameraMoveTo('0','3','6','1000')", "cameraMoveTo('v1','v2','v3','v4')", 0},
    {kCameraOrbit, "cameraOrbitAnim('1')", "cameraOrbitAnim('v1')", 0},
    {kStopCameraAnim, "stopCameraAnim()", "stopCameraAnim()", 0},
    // Models
    {kLoadModel, "loadModel('model','','1')", "loadModel('v1','v2','v3')", 0},
    {kLoadOBJ, "loadOBJ('model','','','1')", "loadOBJ('v1','v2','v3','v4')", 0},
    {kPlayModelAnim, "playModelAnim('','')", "playModelAnim('v1','v2')", 0},
    {kStopModelAnim, "stopModelAnim('')", "stopModelAnim('v1')", 0},
    {kGetModelAnims, "getModelAnims('')", "getModelAnims('v1')", 2},
    {kLoadSTL, "loadSTL('part','','1','cccccc')", "loadSTL('v1','v2','v3','v4')", 0},
    {kLoadPLY, "loadPLY('scan','','1','cccccc')", "loadPLY('v1','v2','v3','v4')", 0},
    {kLoadFBX, "loadFBX('model','','1')", "loadFBX('v1','v2','v3')", 0},
    {kLoad3DS, "load3DS('model','','1')", "load3DS('v1','v2','v3')", 0},
    {kLoadSVG, "loadSVG('logo','','0.01','','0.2')", "loadSVG('v1','v2','v3','v4','v5')", 0},
    // Info
    {kGetPosition, "getPosition('')", "getPosition('v1')", 2},
    {kGetRotation, "getRotation('')", "getRotation('v1')", 2},
    {kGetBounds, "getBounds('')", "getBounds('v1')", 2},
    {kGetDistance, "getDistance('','')", "getDistance('v1','v2')", 3},
    {kGetObjects, "getObjectList()", "getObjectList()", 1},
    {kScreenshot, "screenshot()", "screenshot()", 1},
    // Advanced
    {kExecute, "", "v1", 2},
    {kLoadHTML, nullptr, nullptr, 0},
    {kLoadScript, nullptr, nullptr, 0},
    // Editor
    {kEditHTML, nullptr, nullptr, 0},
    {kEditScript, nullptr, nullptr, 0},
    // Physics
    {kEnablePhysics, "enablePhysics('0','-9.82','0')", "enablePhysics('v1','v2','v3')", 0},
    {kSetGravity, "setGravity('0','-9.82','0')", "setGravity('v1','v2','v3')", 0},
    {kDisablePhysics, "disablePhysics()", "disablePhysics()", 0},
    {kAddPhysicsBody, "addPhysicsBody('','box','1','0.5','0.3')", "addPhysicsBody('v1','v2','v3','v4','v5')", 0},
    {kRemovePhysicsBody, "removePhysicsBody('')", "removePhysicsBody('v1')", 0},
    {kApplyForce, "applyForce('','0','10','0')", "applyForce('v1','v2','v3','v4')", 0},
    {kApplyImpulse, "applyImpulse('','0','10','0')", "applyImpulse('v1','v2','v3','v4')", 0},
    {kSetVelocity, "setVelocity('','0','0','0')", "setVelocity('v1','v2','v3','v4')", 0},
    {kFreezeBody, "freezeBody('')", "freezeBody('v1')", 0},
    {kGetVelocity, "getVelocity('')", "getVelocity('v1')", 2},
    {kSyncPhysics, "syncPhysicsBody('')", "syncPhysicsBody('v1')", 0},
    // Game
    {kEnableKeyboard, "enableKeyboard(false)", "enableKeyboard(false)", 0},
    {kIsKeyDown, "isKeyDown('')", "isKeyDown('v1')", 3},
    {kGetKeysDown, "getKeysDown()", "getKeysDown()", 1},
    {kMoveObject, "moveObject('','0','0','0')", "moveObject('v1','v2','v3','v4')", 0},
    {kCheckCollision, "checkCollision('','')", "checkCollision('v1','v2')", 3},
    {kCheckCollisionRadius, "checkCollisionRadius('','','1')", "checkCollisionRadius('v1','v2','v3')", 4},
    {kSetGroup, "setGroup('','')", "setGroup('v1','v2')", 0},
    {kRemoveFromGroup, "removeFromGroup('','')", "removeFromGroup('v1','v2')", 0},
    {kCheckGroupCollision, "checkGroupCollision('','')", "checkGroupCollision('v1','v2')", 3},
    {kGetGroup, "getGroup('')", "getGroup('v1')", 2},
    {kCloneObject, "cloneObject('','clone','0','0','0')", "cloneObject('v1','v2','v3','v4','v5')", 0},
    {kObjectExists, "objectExists('')", "objectExists('v1')", 2},
    {kCountGroup, "countGroup('')", "countGroup('v1')", 2},
    // Particles
    {kCreateParticles, "createParticles('particles','50','ffaa00','0.1','2',2)",
     "createParticles('v1','v2','v3','v4','v5',2)", 0},
    {kExplode, "explode('explosion','0','0','0','30','ff4400',5,1)", "explode('v1','v2','v3','v4','v5','v6',5,1)", 0},
    {kRemoveParticles, "removeParticles('')", "removeParticles('v1')", 0},
    // Sprites
    {kCreateSprite, "createSprite('sprite','','1','1')", "createSprite('v1','v2','v3','v4')", 0},
    {kCreateColorSprite, "createColorSprite('sprite','ffffff','1','1')", "createColorSprite('v1','v2','v3','v4')", 0},
    {kSetSpriteOpacity, "setSpriteOpacity('','1')", "setSpriteOpacity('v1','v2')", 0},
    // Lines
    {kCreateLine, "createLine('line','0','0','0','1','1',0,'ffffff',1)",
     "createLine('v1','v2','v3','v4','v5','v6',0,'ffffff',1)", 0},
    {kUpdateLine, "updateLine('','0','0','0','1','1',0)", "updateLine('v1','v2','v3','v4','v5','v6',0)", 0},
    {kSetLineColor, "setLineColor('','ffffff')", "setLineColor('v1','v2')", 0},
    {kRemoveLine, "removeLine('')", "removeLine('v1')", 0},
    // Text
    {kCreateText, "createText3D('text','Hello','1','ffffff','0','2',0)", "createText3D('v1','v2','v3','v4','v5','v6',0)", 0},
    {kUpdateText, "updateText3D('','','ffffff')", "updateText3D('v1','v2','v3')", 0},
    {kRemoveText, "removeText3D('')", "removeText3D('v1')", 0},
    // Parenting
    {kAttachTo, "attachTo('','')", "attachTo('v1','v2')", 0},
    {kDetach, "detach('')", "detach('v1')", 0},
    {kGetParent, "getParent('')", "getParent('v1')", 2},
    {kGetChildren, "getChildren('')", "getChildren('v1')", 2},
    // Raycast
    {kRaycast, "raycast('400','300')", "raycast('v1','v2')", 3},
    {kRaycastCenter, "raycastFromCamera()", "raycastFromCamera()", 1},
    {kLookAt, "lookAt('','0','0','0')", "lookAt('v1','v2','v3','v4')", 0},
    // Smooth Movement
    {kSmoothMove, "setSmoothMove('','')", "setSmoothMove('v1','v2')", 0},
    {kSmoothStop, "stopSmoothMove('')", "stopSmoothMove('v1')", 0},
    {kSmoothSpeed, "setSmoothSpeed('0.15')", "setSmoothSpeed('v1')", 0},
    {kTargetMove, "setTargetMove('','0','0','0.1')", "setTargetMove('v1','v2','v3','v4')", 0},
    {kTargetStop, "stopTargetMove('')", "stopTargetMove('v1')", 0},
    {kClampPos, "clampPosition('','-6','6','-6','6')", "clampPosition('v1','v2','v3','v4','v5')", 0},
    {kGetPosX, "getPositionX('')", "getPositionX('v1')", 2},
    {kGetPosZ, "getPositionZ('')", "getPositionZ('v1')", 2},
};

// Must spell the values as the filled column of kExpected does: SlotValue(3) is "v3", both in the
// command's text and as a result variable.
std::string SlotValue(int k) { return "v" + std::to_string(k); }

// What the command makes of one action's slots: its text and the variable it names.
std::string CommandOf(int id, char* const* slots) {
  // Empty for scene operations and for ids without an action; the fixed text returned below lets
  // callers compare results without testing for that.
  const std::optional<actions::Command> command = actions::BuildCommand(id, slots);
  if (!command) return "(no command)";
  // The variable is part of the result so that a change in the result slot alone is seen too:
  // kGetPosition with "true" or "false" in slot 2 has the same call text but ends in "-> true" or
  // "-> false".
  return command->text + " -> " + command->resultVariable.value_or("(no variable)");
}

// The command with every slot filled and `text` in slot k.
std::string CommandWith(int id, int k, const char* text) {
  // k must lie in 0..6. The other slots keep the same filler for each call, so two results for the
  // same id and k can differ only through slot k.
  const char* texts[] = {"Rectangle1", "a", "b", "c", "d", "e", "f"};
  texts[k] = text;
  SlotArray slots{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
  return CommandOf(id, slots.get());
}

// A slot the command reads changes it: "true" and "false" differ as texts, paths and switches.
TEST(CommandTable, EveryParameterTheDialogOffersIsRead) {
  catalogue::ForEachRecord([](const catalogue::ActionRecord& record) {
    const bool runs = record.effect.kind != catalogue::Effect::SceneWork;
    // Slots count from 1 because slot 0 is the rectangle's name, while the record's parameters
    // count from 0, hence the slot - 1 below.
    for (int slot = 1; slot <= catalogue::ParameterCount(record); ++slot) {
      const catalogue::Parameter& parameter = record.parameters[slot - 1];
      // Changing a parameter marked as ignored is not expected to change the command, so the
      // comparison below would fail for it.
      if (parameter.pass == catalogue::Pass::Ignored) continue;
      const std::string offered = std::string(record.name) + "'s slot " + std::to_string(slot) + " (\"" +
                                  parameter.field.label + "\")";
      // A scene operation has no command text to compare, so only the parameter's marking is
      // checked: it has to say that the operation reads it.
      if (!runs) {
        EXPECT_EQ(parameter.pass, catalogue::Pass::ByOperation) << offered << " is not its scene operation's";
        continue;
      }
      // Two arbitrary words would not do for a switch, which may read both as the same value; "v1"
      // already counts as false for enableMouse. A parameter that fails here is either not read by
      // its command row or should carry another marking in the catalogue.
      EXPECT_NE(CommandWith(record.id, slot, "true"), CommandWith(record.id, slot, "false"))
          << offered << " is offered by the dialog but the command never reads it";
    }
  });
}

// Checks the division of work over the whole catalogue rather than over kExpected, so an action
// that has no row in the table yet is covered as well.
TEST(CommandTable, EveryActionRunsACommandOrASceneOperation) {
  // The slots stay null because whether an action has a command must depend on its id alone, not
  // on what was filled in.
  SlotArray slots{};
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    // Id 0 belongs to the headers in the list, which do nothing by design.
    if (entry.id == 0) continue;
    const bool command = actions::BuildCommand(entry.id, slots.get()).has_value();
    const bool operation = actions::FindSceneOperation(entry.id) != nullptr;
    // With two bools, "not equal" means exactly one of them holds. The test fails both for an
    // action with a command and an operation and for one with neither, and the message tells the
    // two apart.
    EXPECT_NE(command, operation) << entry.name << (command ? " has both" : " does nothing");
  }
}

// A new action needs its row here: the table is the commands written out by hand.
TEST(CommandTable, HandWrittenRowsAreTheCatalogueActions) {
  std::set<int> written;
  // This loop finds rows that appear twice, since a second insert of an id reports false, and rows
  // whose id the catalogue does not know. The loop after it finds actions without a row, so
  // together they hold the two sets of ids equal.
  for (const Expected& e : kExpected) {
    EXPECT_TRUE(written.insert(e.id).second) << "twice: " << e.id;
    EXPECT_NE(catalogue::FindAction(e.id), nullptr) << e.id;
  }
  catalogue::ForEachRecord([&](const catalogue::ActionRecord& record) {
    EXPECT_TRUE(written.count(record.id)) << record.name << " has no row in kExpected";
  });
}

TEST(CommandTable, AllSlotsNullGiveTheDefaults) {
  for (const Expected& e : kExpected) {
    // Names the action in failure messages. It reads the record directly, so each row's id must be
    // one the catalogue knows.
    SCOPED_TRACE(catalogue::FindAction(e.id)->name);
    SlotArray slots{};
    std::optional<actions::Command> command = actions::BuildCommand(e.id, slots.get());
    // Tests the pointer, not the text: kExecute expects "" and so goes on to the checks below,
    // where a command must exist.
    if (!e.allNull) {
      EXPECT_FALSE(command.has_value());
      EXPECT_NE(actions::FindSceneOperation(e.id), nullptr);
      continue;
    }
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(actions::FindSceneOperation(e.id), nullptr);
    EXPECT_EQ(command->text, e.allNull);
    // Holds for rows with a result slot too: kGetPosition has result slot 2, but with that slot
    // null its result goes nowhere.
    EXPECT_FALSE(command->resultVariable.has_value()) << "a null result slot names no variable";
  }
}

TEST(CommandTable, FilledSlotsKeepTheirOrderAndNameTheResultVariable) {
  for (const Expected& e : kExpected) {
    // Rows of scene operations have no text to compare; the test for null slots has already
    // checked that they have an operation and no command.
    if (!e.filled) continue;
    SCOPED_TRACE(catalogue::FindAction(e.id)->name);
    // Element 0 stays unused so that values[k] belongs to slot k. Giving each slot a different
    // text is what exposes swapped arguments: with equal texts, a call with two of them exchanged
    // would look the same.
    std::string values[7];
    for (int k = 1; k < 7; ++k) values[k] = SlotValue(k);
    SlotArray slots{"Rectangle1", values[1].c_str(), values[2].c_str(), values[3].c_str(),
                    values[4].c_str(), values[5].c_str(), values[6].c_str()};
    std::optional<actions::Command> command = actions::BuildCommand(e.id, slots.get());
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->text, e.filled);
    if (e.resultSlot) {
      // For kCheckCollisionRadius, slots 1 to 3 become the call's arguments and slot 4 the
      // variable, so "v4" is expected here and must not show up in the text.
      EXPECT_EQ(command->resultVariable, SlotValue(e.resultSlot));
    } else {
      // All six slots are filled at this point, so an action that wrongly took one of them for a
      // result variable would be caught here.
      EXPECT_FALSE(command->resultVariable.has_value());
    }
  }
}

TEST(CommandTable, ResultVariableIsPassedAsWrittenAndTakesNoPartInTheText) {
  // The brackets have to come back in the variable's name untouched, and the text must hold slot 1
  // only.
  SlotArray bracketed{"Rectangle1", "box1", "[Position]"};
  std::optional<actions::Command> command = actions::BuildCommand(kGetPosition, bracketed.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "getPosition('box1')");
  EXPECT_EQ(command->resultVariable, "[Position]");

  // An empty result slot differs from a null one: it still gives a variable, whose name is "",
  // whereas null gives no variable at all.
  SlotArray empty{"Rectangle1", "box1", ""};
  command = actions::BuildCommand(kGetPosition, empty.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->resultVariable, "");
}

TEST(CommandTable, IsKeyDownIgnoresSlotTwo) {
  SlotArray without{"R", "87", nullptr, "[Down]"};
  // Differs from the first array in slot 2 alone. Its quotes and blanks would be easy to see in
  // the text if the command ever began to read that slot.
  SlotArray with{"R", "87", "anything 'at' all", "[Down]"};
  std::optional<actions::Command> a = actions::BuildCommand(kIsKeyDown, without.get());
  std::optional<actions::Command> b = actions::BuildCommand(kIsKeyDown, with.get());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->text, "isKeyDown('87')");
  EXPECT_EQ(b->text, a->text);
  // The result variable stays in slot 3; the ignored slot before it does not move it up to slot 2.
  EXPECT_EQ(b->resultVariable, "[Down]");
}

TEST(CommandTable, IdsWithoutAnActionHaveNoCommandAndNoOperation) {
  // Each slot is filled, so a missing command can only come from the id and not from missing
  // parameters.
  SlotArray slots{"Rectangle1", "a", "b", "c", "d", "e", "f"};
  // Besides the gaps between actions this covers 0, negative ids and both extremes of int, so a
  // lookup that used the id as an index without checking its range would be exercised here.
  for (int id : IdsWithoutAction()) {
    SCOPED_TRACE("id " + std::to_string(id));
    EXPECT_FALSE(actions::BuildCommand(id, slots.get()).has_value());
    EXPECT_EQ(actions::FindSceneOperation(id), nullptr);
  }
}

// The page declares its functions at the top level, one `function name(` at a line's start.
std::set<std::string> PageFunctions() {
  // A named string, because the regex iterators point into it and it has to outlive the loop.
  const std::string page(page::ScenePageText());
  // The name must follow "function " directly at the start of the text or after a line feed, so
  // indented functions inside others are not collected. From "\nfunction createBox(" group 1 takes
  // "createBox".
  const std::regex declaration(R"((?:^|\n)function ([A-Za-z_$][A-Za-z0-9_$]*)\()");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), declaration); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

TEST(CommandTable, EveryPageFunctionARowCallsIsDefinedByTheEmbeddedPage) {
  const std::set<std::string> defined = PageFunctions();
  // Stops the test when the page's text is empty or the pattern no longer fits its layout.
  // Otherwise the rows would fail one by one, each blaming a function that may well exist.
  ASSERT_GT(defined.size(), 100u) << "the page's declarations were not found";
  // Used with regex_match, which has to cover the whole script: "resetCamera()" fits and gives
  // "resetCamera", while a script of several statements such as kClearScript does not.
  const std::regex fixedCall(R"(([A-Za-z_$][A-Za-z0-9_$]*)\(\))");  // a fixed script that is one call
  int checked = 0;
  for (const catalogue::Entry* entry = catalogue::Entries(); entry != catalogue::Entries() + catalogue::EntryCount();
       ++entry) {
    const actions::CommandRow* row = actions::FindCommandRow(entry->id);
    // Entries without a command row call no page function from this table, so there is no name to
    // look up.
    if (!row) continue;
    std::string called;
    std::smatch call;
    // A null text becomes "", since a std::string must not be built from a null pointer. The
    // string is a variable of its own because the match results refer to its characters and are
    // read after regex_match returns.
    const std::string script = row->args[0].text ? row->args[0].text : "";
    // A row gives its function in one of two ways: by name, with the arguments listed beside it,
    // or as a bare script that consists of a single call without arguments.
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
  // Without this floor the test would also pass if nearly every row took the continue above and
  // hardly any name was looked up. Rows that turn into whole scripts lower the count.
  EXPECT_GT(checked, 90);
}

}  // namespace
