// The catalogue tables checked against each other and against the fixed texts the host stores.
#include "catalogue/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/action_ids.h"
#include "ids_without_action.h"

namespace {

using catalogue::Entries;
using catalogue::Entry;
using catalogue::EntryCount;
using catalogue::FieldsOf;
using catalogue::FindAction;
using namespace catalogue::ids;

// Pointers into the table itself, in registration order. Tests rely on both: they compare
// addresses with what FindAction returns, and they look at the neighbours of an entry.
std::vector<const Entry*> AllEntries() {
  std::vector<const Entry*> all;
  for (std::size_t i = 0; i < EntryCount(); ++i) all.push_back(&Entries()[i]);
  return all;
}

// An id of 0 marks a category header, so what remains are the actions, still in registration
// order.
std::vector<const Entry*> Actions() {
  std::vector<const Entry*> actions;
  for (const Entry* entry : AllEntries())
    if (entry->id != 0) actions.push_back(entry);
  return actions;
}

// A text shorter than the prefix gives false: compare clips its range to the text, and the lengths
// then differ.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Only the first count codes belong to the entry. The count includes slot 0, the rectangle.
std::vector<int> TypeCodesOf(const Entry& entry) {
  return std::vector<int>(entry.typeCodes, entry.typeCodes + entry.count);
}

// Labels and defaults are copied into strings so that two lists compare by content and not by
// pointer. An id without fields gives an empty list.
std::vector<std::pair<std::string, std::string>> FieldPairsOf(int id) {
  const catalogue::Fields fields = FieldsOf(id);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int k = 0; k < fields.count; ++k)
    pairs.emplace_back(fields.fields[k].label, fields.fields[k].defaultText);
  return pairs;
}

// Headers share the table with the actions and are told apart by id 0 alone. They must have no
// hint and no slots, and their first type code must still read as 0.
TEST(CatalogueEntries, HeadersOpenTheirCategories) {
  ASSERT_GT(EntryCount(), 0u);
  EXPECT_EQ(Entries()[0].id, 0) << "the list opens with a header";
  for (const Entry* entry : AllEntries()) {
    if (entry->id != 0) continue;
    EXPECT_TRUE(StartsWith(entry->name, "Veyra - ")) << entry->name;
    EXPECT_STREQ(entry->hint, "") << entry->name;
    EXPECT_EQ(entry->count, 0) << entry->name;
    EXPECT_EQ(entry->typeCodes[0], 0) << entry->name;
  }
}

// The count is asserted before any code is read, so a bad count ends the test instead of letting
// the loop run past the slots. From slot 1 on only the codes 1, 3 and 6 may appear, which keeps a
// second rectangle out.
TEST(CatalogueEntries, RectangleIsSlotZeroAlwaysAndOnly) {
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    EXPECT_TRUE(StartsWith(action->name, "Veyra")) << action->name;
    EXPECT_STRNE(action->hint, "");
    ASSERT_GE(action->count, 1);
    ASSERT_LE(action->count, catalogue::kMaxSlots);
    EXPECT_EQ(action->typeCodes[0], catalogue::kRectangle);
    for (int slot = 1; slot < action->count; ++slot)
      EXPECT_THAT(action->typeCodes[slot], ::testing::AnyOf(1, 3, 6)) << "slot " << slot;
  }
}

TEST(CatalogueEntries, FindActionReturnsTheRegisteredEntryOrNull) {
  // Addresses are compared, not contents. If two entries had the same id, FindAction could return
  // only one of them and the other would fail here.
  for (const Entry* action : Actions()) EXPECT_EQ(FindAction(action->id), action) << action->name;
  for (int id : IdsWithoutAction()) EXPECT_EQ(FindAction(id), nullptr) << id;
}

// The category headers in registration order, each followed by at least one action.
TEST(CatalogueEntries, CategoriesInRegistrationOrder) {
  const std::vector<std::string> expected = {
      "Veyra - Scene",     "Veyra - Objects",   "Veyra - Transform", "Veyra - Textures",
      "Veyra - Camera",    "Veyra - Animation", "Veyra - Models",    "Veyra - Info",
      "Veyra - Advanced",  "Veyra - Editor",    "Veyra - Physics",   "Veyra - Game",
      "Veyra - Particles", "Veyra - Sprites",   "Veyra - Lines",     "Veyra - Text",
      "Veyra - Parenting", "Veyra - Raycast",   "Veyra - Smooth Movement"};
  std::vector<std::string> captions;
  // Collects the names of all headers without actions, so that one failure lists them together.
  std::string empty;
  const std::vector<const Entry*> all = AllEntries();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i]->id != 0) continue;
    captions.push_back(all[i]->name);
    // A header is empty when the list ends after it or when another header follows. The end is
    // tested first because all[i + 1] doesn't exist there.
    if (i + 1 == all.size() || all[i + 1]->id == 0) empty += std::string(all[i]->name) + " ";
  }
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(empty, "") << "categories without an action";
}

// Registered in this order, each in the category whose header comes before it, whatever other
// actions are added around them.
TEST(CatalogueEntries, OrderDepartsFromAscendingIdsWhereRegistered) {
  // Each list is a chain of entry names that must appear in this order, with other entries allowed
  // in between. Headers are part of the chains, so a chain also fixes the category an action falls
  // into.
  const std::vector<std::vector<const char*>> orders = {
      {"VeyraCreatePivotGroup", "Veyra - Textures", "VeyraSetTexture", "VeyraSetTextureRepeat", "Veyra - Camera"},
      {"Veyra - Physics", "VeyraGetVelocity", "VeyraSyncPhysics", "Veyra - Game"},
  };
  const std::vector<const Entry*> all = AllEntries();
  // A name that isn't in the table gives all.size(), one past the last position, which the
  // assertion below turns into a failure naming the entry.
  const auto positionOf = [&](const char* name) {
    std::size_t i = 0;
    while (i < all.size() && std::strcmp(all[i]->name, name) != 0) ++i;
    return i;
  };
  for (const std::vector<const char*>& order : orders) {
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
      ASSERT_LT(positionOf(order[k]), all.size()) << order[k];
      EXPECT_LT(positionOf(order[k]), positionOf(order[k + 1])) << order[k] << " before " << order[k + 1];
    }
  }
  // Between their categories' headers, with nothing of another category between them.
  for (const char* name : {"VeyraSetTexture", "VeyraSetTextureRepeat"}) {
    // The scan starts just after the Textures header. Any id of 0 before the action would be a
    // further header, which would put the action in another category.
    for (std::size_t i = positionOf("Veyra - Textures") + 1; i < positionOf(name); ++i) EXPECT_NE(all[i]->id, 0);
  }
  EXPECT_STREQ(FindAction(kSetTexture)->name, "VeyraSetTexture");
  EXPECT_STREQ(FindAction(kSetTextureRepeat)->name, "VeyraSetTextureRepeat");
}

TEST(CatalogueEntries, SlotCountsAtBothEnds) {
  // The rectangle counts as a slot. VeyraRotateAroundPivot, for example, has the codes 8, 1, 3, 3,
  // 3, 3, 3, which makes seven slots but six fields in the dialog.
  for (int id : {kRotateAroundPivot, kOrbit, kExplode, kCreateLine, kUpdateLine, kCreateText}) {
    EXPECT_EQ(FindAction(id)->count, catalogue::kMaxSlots) << FindAction(id)->name;
  }
  // A count of 1 means the rectangle is the only parameter.
  for (int id : {kDelete, kClear, kCameraReset, kStopAll, kStopCameraAnim, kDisablePhysics}) {
    EXPECT_EQ(FindAction(id)->count, 1) << FindAction(id)->name;
  }
}

struct ActionCase {
  int id;
  const char* name;
  const char* hint;
  std::vector<int> typeCodes;
};

TEST(CatalogueEntries, SpotChecksOfRegisteredRows) {
  // The codes are written as plain numbers, so a changed constant in the catalogue shows up here.
  // In VeyraIsKeyDown, 8 is the rectangle, the two 1s are the key code and the object to check,
  // and 6 is the result variable.
  const ActionCase cases[] = {
      {kCreate, "VeyraCreate", "Create 3D scene in Rectangle", {8, 1}},
      {kRotateAroundPivot, "VeyraRotateAroundPivot", "Rotate around pivot point", {8, 1, 3, 3, 3, 3, 3}},
      {kOrbit, "VeyraOrbit", "Orbit around point", {8, 1, 3, 3, 3, 1, 3}},
      {kLoad3DS, "VeyraLoad3DS", "Load 3DS model", {8, 1, 1, 3}},
      {kLoadSVG, "VeyraLoadSVG", "Load SVG file", {8, 1, 1, 3, 1, 3}},
      {kScreenshot, "VeyraScreenshot", "Save screenshot to file", {8, 1}},
      {kSyncPhysics, "VeyraSyncPhysics", "Sync kinematic body position", {8, 1}},
      {kIsKeyDown, "VeyraIsKeyDown", "Check if key is pressed", {8, 1, 1, 6}},
      {kCheckCollision, "VeyraCheckCollision", "Check collision between two objects", {8, 1, 1, 6}},
      {kExplode, "VeyraExplode", "Create explosion effect", {8, 1, 3, 3, 3, 1, 1}},
      {kCreateSprite, "VeyraCreateSprite", "Create 2D sprite (image)", {8, 1, 3, 3, 1}},
      {kRaycast, "VeyraRaycast", "Raycast at screen position", {8, 3, 3, 6}},
      {kTargetMove, "VeyraTargetMove", "Move towards target XZ", {8, 1, 3, 3, 3}},
      {kGetPosZ, "VeyraGetPosZ", "Get Z position", {8, 1, 6}},
  };
  for (const ActionCase& expected : cases) {
    const Entry* action = FindAction(expected.id);
    // Stops before the entry is used, since FindAction returns null for an id that isn't an
    // action.
    ASSERT_NE(action, nullptr) << expected.id;
    EXPECT_STREQ(action->name, expected.name);
    EXPECT_STREQ(action->hint, expected.hint) << expected.name;
    EXPECT_EQ(TypeCodesOf(*action), expected.typeCodes) << expected.name;
  }
}

// An action without texts of its own would get the fallbacks, so differing from them shows that it
// was given some. Display names must also be unique: insert reports false in second when the name
// is already in the set.
TEST(CatalogueTexts, EveryActionHasItsOwnTextsAndOtherIdsTheFallbacks) {
  std::set<std::string> displayNames;
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    const std::string displayName = catalogue::DisplayNameOf(action->id);
    const std::string helpText = catalogue::HelpTextOf(action->id);
    EXPECT_NE(displayName, catalogue::kFallbackDisplayName);
    EXPECT_NE(helpText, catalogue::kFallbackHelpText);
    EXPECT_FALSE(displayName.empty());
    EXPECT_FALSE(helpText.empty());
    EXPECT_TRUE(displayNames.insert(displayName).second) << "shared display name " << displayName;
  }
  for (int id : IdsWithoutAction()) {
    // The fallbacks are spelled out here instead of using the constants, so a change to their
    // wording is noticed too.
    EXPECT_STREQ(catalogue::DisplayNameOf(id), "Veyra Action") << id;
    EXPECT_STREQ(catalogue::HelpTextOf(id), "No help available for this action.") << id;
  }
}

// The texts are compared character for character. Adjacent literals are joined without a
// separator, so the blank at the end of a piece is part of the text.
TEST(CatalogueTexts, SpotChecksOfDisplayNamesAndHelpTexts) {
  const struct {
    int id;
    const char* displayName;
    const char* helpText;
  } cases[] = {
      {kCreate, "Create 3D Scene",
       "Create a 3D scene inside a Rectangle. Left-drag to orbit, scroll to zoom."},
      {kCreateBox, "Create Box",
       "Create a 3D box/cube. Give it a unique name like 'player' or 'wall1'. Width/Height/Depth "
       "are size in scene units. Color is hexadecimal without # (ff0000=red, 00ff00=green, "
       "0000ff=blue, ffffff=white)."},
      {kSetTexture, "Set Texture",
       "Apply an image texture to a 3D object surface. Use full URL (https://...) or local path "
       "with [PubDir]. Supports PNG, JPG, GIF. Example: [PubDir]wood.jpg for local file in "
       "publication folder."},
      {kLoad3DS, "Load 3DS Model",
       "Load 3DS model file (3ds Max format). Supports materials and textures from same folder. "
       "Scale adjusts size."},
      {kSyncPhysics, "Sync Physics Body",
       "Sync kinematic physics body position. Use after moving a mass=0 object to update its "
       "collision body."},
      {kCreateText, "Create 3D Text",
       "Create floating 3D text at position. Always faces camera. Great for labels, scores, "
       "names."},
      {kGetPosZ, "Get Z Position", "Get current Z position of object."},
  };
  for (const auto& expected : cases) {
    EXPECT_STREQ(catalogue::DisplayNameOf(expected.id), expected.displayName) << expected.id;
    EXPECT_STREQ(catalogue::HelpTextOf(expected.id), expected.helpText) << expected.id;
  }
}

// Fields leave out the rectangle, which has its own kRectangleField, so field index k belongs to
// slot k + 1. A default may be empty but not null, and a label may be neither.
TEST(CatalogueFields, OneFieldPerParameterAfterTheRectangle) {
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    const catalogue::Fields fields = FieldsOf(action->id);
    EXPECT_EQ(fields.count, action->count - 1);
    for (int k = 0; k < fields.count; ++k) {
      ASSERT_NE(fields.fields[k].label, nullptr);
      ASSERT_NE(fields.fields[k].defaultText, nullptr);
      EXPECT_STRNE(fields.fields[k].label, "") << "field " << k + 1;
    }
  }
  // Asking for the fields of an id without an action has to give a count of zero.
  for (int id : IdsWithoutAction()) EXPECT_EQ(FieldsOf(id).count, 0) << id;
  EXPECT_STREQ(catalogue::kRectangleField.label, "Rectangle Object");
  EXPECT_STREQ(catalogue::kRectangleField.defaultText, "Rectangle1");
}

// Result-variable slots and the fields labelled as such must agree; the screenshot and the two
// editors take a variable name through a text slot.
TEST(CatalogueFields, ResultVariableFieldsMatchTheirSlots) {
  // Both sets hold pairs of action id and slot, one gathered from the type codes and the other
  // from the labels. Comparing them finds a slot that has the code without the label as well as
  // the reverse.
  std::set<std::pair<int, int>> codeSix, labelled;
  for (const Entry* action : Actions()) {
    const catalogue::Fields fields = FieldsOf(action->id);
    // Here k is the slot, so its field is at k - 1. Both bounds are needed: should the slot and
    // field counts disagree, neither array is read past its end.
    for (int k = 1; k < action->count && k <= fields.count; ++k) {
      const catalogue::FieldSpec& field = fields.fields[k - 1];
      if (action->typeCodes[k] == catalogue::kResultVariable) {
        codeSix.insert({action->id, k});
        // The default must look like a variable name, as in [KeyDown]. An empty default fails as
        // well, because its first character is the terminator.
        EXPECT_EQ(field.defaultText[0], '[') << action->name << " field " << k;
      }
      if (StartsWith(field.label, "Result Variable")) labelled.insert({action->id, k});
    }
  }
  // The exceptions are added on the side of the codes, since their labels are already in the other
  // set. The message variable of VeyraCreate needs no exception: its label doesn't begin with
  // "Result Variable" and its code is 1.
  codeSix.insert({{kScreenshot, 1}, {kEditHTML, 1}, {kEditScript, 1}});
  EXPECT_EQ(labelled, codeSix);
}

// The fields that name a file to load are those whose label says "Path", each with the kind
// of file its action loads (what the dialog's Browse offers).
TEST(CatalogueFields, FieldsLabelledPathNameTheFilesTheirActionLoads) {
  using catalogue::FileKind;
  // Two independent gatherings are held against one table. A file kind on a field without "Path"
  // in its label turns up in kinds, and a "Path" label without a kind turns up in labelled as
  // FileKind::None. Either one breaks its comparison.
  std::map<std::pair<int, int>, FileKind> kinds, labelled;
  for (const Entry* action : Actions()) {
    const catalogue::Fields fields = FieldsOf(action->id);
    for (int k = 1; k <= fields.count; ++k) {
      const catalogue::FieldSpec& field = fields.fields[k - 1];
      if (field.file != FileKind::None) kinds[{action->id, k}] = field.file;
      if (std::strstr(field.label, "Path") != nullptr) labelled[{action->id, k}] = field.file;
    }
  }
  // The keys are action id and slot, counted with the rectangle as slot 0. An action can have more
  // than one file: kLoadOBJ takes the model in slot 2 and the material file in slot 3.
  const std::map<std::pair<int, int>, FileKind> expected{
      {{kLoadModel, 2}, FileKind::Gltf}, {{kLoadOBJ, 2}, FileKind::Obj},
      {{kLoadOBJ, 3}, FileKind::Mtl},    {{kLoadSTL, 2}, FileKind::Stl},
      {{kLoadPLY, 2}, FileKind::Ply},    {{kLoadFBX, 2}, FileKind::Fbx},
      {{kLoad3DS, 2}, FileKind::ThreeDs}, {{kLoadSVG, 2}, FileKind::Svg},
      {{kSetTexture, 2}, FileKind::Image}, {{kCreateSprite, 2}, FileKind::Image},
      {{kLoadHTML, 1}, FileKind::Html},  {{kLoadScript, 1}, FileKind::Script}};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(labelled, expected);
}

// The fields left empty for the author, and the one label too long for the dialog's bold font.
TEST(CatalogueFields, EmptyDefaultsAndTheLongLabel) {
  const std::pair<int, int> emptyDefaults[] = {{kSetTexture, 2}, {kLoadOBJ, 3}, {kPlayModelAnim, 2},
                                               {kLoadSVG, 4},    {kExecute, 1}, {kIsKeyDown, 2}};
  for (auto [id, slot] : emptyDefaults) {
    // Asserted first, because the next line indexes the field list with slot - 1.
    ASSERT_GE(FieldsOf(id).count, slot) << FindAction(id)->name;
    EXPECT_STREQ(FieldsOf(id).fields[slot - 1].defaultText, "") << FindAction(id)->name << " field " << slot;
  }
  // The label "Direction (up/down/left/right/forward/back)" has 43 characters. Shortening it to 39
  // or fewer would leave the dialog without its example of a label that is too long.
  EXPECT_GT(std::strlen(FieldsOf(kSmoothMove).fields[1].label), 39u);
}

TEST(CatalogueFields, SpotChecksOfFieldLists) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // A list has to match in length, order, labels and defaults, so adding, moving or rewording a
  // field of these actions means changing it here as well. The empty list for kDelete stands for
  // an action that takes only the rectangle.
  const std::pair<int, Pairs> cases[] = {
      {kCreate, {{"Message Variable (optional)", "[SceneMsg]"}}},
      {kDelete, {}},
      {kRotateAroundPivot,
       {{"3D Object Name", "arm1"},
        {"Rotate X (deg)", "0"},
        {"Rotate Y (deg)", "0"},
        {"Rotate Z (deg)", "0"},
        {"Pivot X", "0"},
        {"Pivot Y", "0"}}},
      {kZoom, {{"Zoom Factor (<1=in, >1=out)", "0.8"}}},
      {kLoadPLY,
       {{"Model Name", "scan1"},
        {"PLY File Path", "[PubDir]model.ply"},
        {"Scale", "1"},
        {"Color (hex, if no vertex colors)", "cccccc"}}},
      {kSetVelocity, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}},
      {kIsKeyDown,
       {{"Key Code (e.g. ArrowLeft, KeyA, Space)", "ArrowLeft"},
        {"Object to check", ""},
        {"Result Variable", "[KeyDown]"}}},
      {kCreateText,
       {{"Text Name", "text1"},
        {"Text Content", "Hello World"},
        {"Font Size", "1"},
        {"Color (hex)", "ffffff"},
        {"X Position", "0"},
        {"Y Position", "2"}}},
      {kSmoothMove, {{"3D Object Name", "player"}, {"Direction (up/down/left/right/forward/back)", "up"}}},
      {kClampPos,
       {{"3D Object Name", "player"},
        {"Min X Bound", "-6"},
        {"Max X Bound", "6"},
        {"Min Z Bound", "-6"},
        {"Max Z Bound", "6"}}},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(FieldPairsOf(id), expected) << id;
  // These pairs of actions must offer identical fields. They are compared with each other, so a
  // change to one has to be made to its partner too.
  EXPECT_EQ(FieldPairsOf(kEnablePhysics), FieldPairsOf(kSetGravity));
  EXPECT_EQ(FieldPairsOf(kApplyForce), FieldPairsOf(kApplyImpulse));
  EXPECT_EQ(FieldPairsOf(kCreateLine), FieldPairsOf(kUpdateLine));
}

// Every text is shown by the dialog or stored by the host as 8-bit text: printable ASCII only.
TEST(CatalogueTexts, AllTextsArePrintableAscii) {
  std::vector<const char*> texts;
  for (const Entry* entry : AllEntries()) {
    texts.insert(texts.end(), {entry->name, entry->hint});
    // A header contributes its name and hint only. Display name, help text and fields are looked
    // up by id, and all headers share the id 0.
    if (entry->id == 0) continue;
    texts.insert(texts.end(),
                 {catalogue::DisplayNameOf(entry->id), catalogue::HelpTextOf(entry->id)});
    const catalogue::Fields fields = FieldsOf(entry->id);
    for (int k = 0; k < fields.count; ++k)
      texts.insert(texts.end(), {fields.fields[k].label, fields.fields[k].defaultText});
  }
  // A byte above 127 fails whether char is signed or not: 0xC3 reads as -61, below 32, or as 195,
  // above 126. Tabs and line breaks are refused too.
  for (const char* text : texts)
    for (const char* c = text; *c; ++c)
      EXPECT_TRUE(*c >= 32 && *c <= 126) << "in \"" << text << "\"";
}

}  // namespace
