// The catalogue tables checked against each other and against the fixed texts the host stores.
#include "catalogue/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using catalogue::Entries;
using catalogue::Entry;
using catalogue::EntryCount;
using catalogue::FieldsOf;
using catalogue::FindAction;
using ::testing::ElementsAreArray;

// Checks the catalogue's tables against one another and against fixed rows: the entry list, the
// display and help texts, and the field lists of the dialog. Entries stand in registration order,
// where id 0 marks a category header and any other id an action whose slot 0 is the rectangle.
// Small helpers turn the raw arrays into vectors, pairs and sets that can be compared whole.
// Checks over the full range draw on two groups of ids, those of Actions and those of
// IdsWithoutAction.
std::vector<const Entry*> AllEntries() {
  std::vector<const Entry*> all;
  for (std::size_t i = 0; i < EntryCount(); ++i) all.push_back(&Entries()[i]);
  return all;
}

// Keeps registration order and points into the catalogue's own table, so the results can be
// compared by address with those of FindAction.
std::vector<const Entry*> Actions() {
  std::vector<const Entry*> actions;
  for (const Entry* entry : AllEntries())
    if (entry->id != 0) actions.push_back(entry);
  return actions;
}

// compare clips the range to the text's length, so a text shorter than the prefix gives false
// instead of throwing.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Only the first count codes are taken; whatever the array holds beyond them is not compared.
std::vector<int> TypeCodesOf(const Entry& entry) {
  return std::vector<int>(entry.typeCodes, entry.typeCodes + entry.count);
}

// Copies the texts into strings so that pairs compare by content; pairs of char pointers would
// compare addresses. The rectangle's own field is not part of the list.
std::vector<std::pair<std::string, std::string>> FieldPairsOf(int id) {
  const catalogue::Fields fields = FieldsOf(id);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int k = 0; k < fields.count; ++k)
    pairs.emplace_back(fields.fields[k].label, fields.fields[k].defaultText);
  return pairs;
}

// The expected gaps, written out independently of the catalogue: 11 single ids and six ranges with
// both ends included, 45 ids together. That leaves 157 - 45 = 112 assigned ids.
bool IsUnassigned(int id) {
  static const std::set<int> unassigned = [] {
    std::set<int> ids{19, 123, 124, 128, 129, 134, 138, 139, 144, 148, 149};
    const std::pair<int, int> ranges[] = {{4, 9},   {37, 39}, {50, 59},
                                          {76, 79}, {85, 88}, {113, 119}};
    for (auto [first, last] : ranges)
      for (int n = first; n <= last; ++n) ids.insert(n);
    return ids;
  }();
  return unassigned.count(id) != 0;
}

// Every id the catalogue does not assign: header 0, the gaps, beyond 157, negative.
std::vector<int> IdsWithoutAction() {
  // The extreme values would expose a lookup that used the id as an index without checking both
  // ends.
  std::vector<int> ids{0, -1, -157, 158, 1000, INT_MIN, INT_MAX};
  for (int id = 1; id <= 157; ++id)
    if (IsUnassigned(id)) ids.push_back(id);
  return ids;
}

TEST(CatalogueEntries, HoldsNineteenHeadersAndTheAssignedActionsOnce) {
  // 19 headers and 112 actions make 131 entries.
  ASSERT_EQ(EntryCount(), 131u);
  int headers = 0;
  // A multiset keeps repeats, so an id registered twice makes the comparison below fail even when
  // no id is missing.
  std::multiset<int> actionIds;
  for (const Entry* entry : AllEntries()) {
    if (entry->id == 0) {
      ++headers;
      EXPECT_TRUE(StartsWith(entry->name, "Veyra - ")) << entry->name;
      EXPECT_STREQ(entry->hint, "") << entry->name;
      EXPECT_EQ(entry->count, 0) << entry->name;
      EXPECT_EQ(entry->typeCodes[0], 0) << entry->name;
    } else {
      actionIds.insert(entry->id);
    }
  }
  EXPECT_EQ(headers, 19);
  std::multiset<int> assigned;
  for (int id = 1; id <= 157; ++id)
    if (!IsUnassigned(id)) assigned.insert(id);
  EXPECT_EQ(assigned.size(), 112u);
  EXPECT_EQ(actionIds, assigned);
}

TEST(CatalogueEntries, RectangleIsSlotZeroAlwaysAndOnly) {
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    EXPECT_TRUE(StartsWith(action->name, "Veyra")) << action->name;
    EXPECT_STRNE(action->hint, "");
    // The count is bounded first because the loop below indexes typeCodes with it.
    ASSERT_GE(action->count, 1);
    ASSERT_LE(action->count, catalogue::kMaxSlots);
    EXPECT_EQ(action->typeCodes[0], catalogue::kRectangle);
    for (int slot = 1; slot < action->count; ++slot)
      EXPECT_THAT(action->typeCodes[slot], ::testing::AnyOf(1, 3, 6)) << "slot " << slot;
  }
}

TEST(CatalogueEntries, FindActionReturnsTheRegisteredEntryOrNull) {
  // Compares addresses: the lookup must return the entry in the table, not an equal copy.
  for (const Entry* action : Actions()) EXPECT_EQ(FindAction(action->id), action) << action->name;
  for (int id : IdsWithoutAction()) EXPECT_EQ(FindAction(id), nullptr) << id;
}

TEST(CatalogueEntries, CategoriesInRegistrationOrder) {
  // Each header is paired with the number of actions registered after it and before the next
  // header; the numbers add up to 112.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Veyra - Scene", 3},          {"Veyra - Objects", 9},   {"Veyra - Transform", 8},
      {"Veyra - Textures", 2},       {"Veyra - Camera", 7},    {"Veyra - Animation", 10},
      {"Veyra - Models", 10},        {"Veyra - Info", 6},      {"Veyra - Advanced", 3},
      {"Veyra - Editor", 2},         {"Veyra - Physics", 11},  {"Veyra - Game", 13},
      {"Veyra - Particles", 3},      {"Veyra - Sprites", 3},   {"Veyra - Lines", 4},
      {"Veyra - Text", 3},           {"Veyra - Parenting", 4}, {"Veyra - Raycast", 3},
      {"Veyra - Smooth Movement", 8}};
  std::vector<std::pair<std::string, int>> actual;
  for (const Entry* entry : AllEntries()) {
    // A header opens a new count and each action raises the latest one. An action ahead of the
    // first header is passed over here, but the check of entry 0 below would then fail.
    if (entry->id == 0)
      actual.emplace_back(entry->name, 0);
    else if (!actual.empty())
      ++actual.back().second;
  }
  EXPECT_EQ(actual, expected);
  // Fatal, because the checks below read index 130.
  ASSERT_EQ(EntryCount(), 131u);
  EXPECT_STREQ(Entries()[0].name, "Veyra - Scene");
  EXPECT_EQ(Entries()[130].id, 157);
  EXPECT_STREQ(Entries()[130].name, "VeyraGetPosZ");
}

TEST(CatalogueEntries, OrderDepartsFromAscendingIdsWhereRegistered) {
  // Each pair: an entry and the one registered right after it.
  const std::pair<const char*, const char*> neighbours[] = {
      {"VeyraCreatePivotGroup", "Veyra - Textures"}, {"Veyra - Textures", "VeyraSetTexture"},
      {"VeyraSetTexture", "VeyraSetTextureRepeat"},  {"VeyraSetTextureRepeat", "Veyra - Camera"},
      {"VeyraGetVelocity", "VeyraSyncPhysics"},      {"VeyraSyncPhysics", "Veyra - Game"},
  };
  const std::vector<const Entry*> all = AllEntries();
  for (auto [name, next] : neighbours) {
    std::size_t i = 0;
    while (i < all.size() && std::strcmp(all[i]->name, name) != 0) ++i;
    // A name that is not found leaves i at all.size() and fails here. Requiring i + 1 to be in
    // range also covers an entry that is found but has no successor.
    ASSERT_LT(i + 1, all.size()) << name;
    EXPECT_STREQ(all[i + 1]->name, next) << "after " << name;
  }
  EXPECT_STREQ(FindAction(25)->name, "VeyraSetTexture");
  EXPECT_STREQ(FindAction(26)->name, "VeyraSetTextureRepeat");
}

TEST(CatalogueEntries, SlotCountsAtBothEnds) {
  // The two ends of the slot range: an action with one slot takes nothing but the rectangle, so
  // its dialog has no field of its own.
  std::set<int> seven, one;
  for (const Entry* action : Actions()) {
    if (action->count == 7) seven.insert(action->id);
    if (action->count == 1) one.insert(action->id);
  }
  EXPECT_EQ(seven, (std::set<int>{28, 44, 121, 130, 131, 135}));
  EXPECT_EQ(one, (std::set<int>{2, 17, 32, 42, 49, 92}));
}

// The length of typeCodes doubles as the expected slot count, so a missing or extra slot fails the
// comparison just as a wrong code does.
struct ActionCase {
  int id;
  const char* name;
  const char* hint;
  std::vector<int> typeCodes;
};

TEST(CatalogueEntries, SpotChecksOfRegisteredRows) {
  const ActionCase cases[] = {
      {1, "VeyraCreate", "Create 3D scene in Rectangle", {8, 1}},
      {28, "VeyraRotateAroundPivot", "Rotate around pivot point", {8, 1, 3, 3, 3, 3, 3}},
      {44, "VeyraOrbit", "Orbit around point", {8, 1, 3, 3, 3, 1, 3}},
      {68, "VeyraLoad3DS", "Load 3DS model", {8, 1, 1, 3}},
      {69, "VeyraLoadSVG", "Load SVG file", {8, 1, 1, 3, 1, 3}},
      {75, "VeyraScreenshot", "Save screenshot to file", {8, 1}},
      {89, "VeyraSyncPhysics", "Sync kinematic body position", {8, 1}},
      {101, "VeyraIsKeyDown", "Check if key is pressed", {8, 1, 1, 6}},
      {104, "VeyraCheckCollision", "Check collision between two objects", {8, 1, 1, 6}},
      {121, "VeyraExplode", "Create explosion effect", {8, 1, 3, 3, 3, 1, 1}},
      {125, "VeyraCreateSprite", "Create 2D sprite (image)", {8, 1, 3, 3, 1}},
      {145, "VeyraRaycast", "Raycast at screen position", {8, 3, 3, 6}},
      {153, "VeyraTargetMove", "Move towards target XZ", {8, 1, 3, 3, 3}},
      {157, "VeyraGetPosZ", "Get Z position", {8, 1, 6}},
  };
  for (const ActionCase& expected : cases) {
    const Entry* action = FindAction(expected.id);
    ASSERT_NE(action, nullptr) << expected.id;
    EXPECT_STREQ(action->name, expected.name);
    EXPECT_STREQ(action->hint, expected.hint) << expected.name;
    EXPECT_EQ(TypeCodesOf(*action), expected.typeCodes) << expected.name;
  }
}

TEST(CatalogueTexts, EveryActionHasItsOwnTextsAndOtherIdsTheFallbacks) {
  std::set<std::string> displayNames;
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    const std::string displayName = catalogue::DisplayNameOf(action->id);
    const std::string helpText = catalogue::HelpTextOf(action->id);
    // An action without texts of its own would get the fallbacks, which are not empty, so the
    // checks for emptiness alone would let it pass.
    EXPECT_NE(displayName, catalogue::kFallbackDisplayName);
    EXPECT_NE(helpText, catalogue::kFallbackHelpText);
    EXPECT_FALSE(displayName.empty());
    EXPECT_FALSE(helpText.empty());
    // insert reports false in second when the name is already in the set, which means two actions
    // share it.
    EXPECT_TRUE(displayNames.insert(displayName).second) << "shared display name " << displayName;
  }
  for (int id : IdsWithoutAction()) {
    // The fallback texts are spelled out instead of using the constants, so changing a constant
    // fails here.
    EXPECT_STREQ(catalogue::DisplayNameOf(id), "Veyra Action") << id;
    EXPECT_STREQ(catalogue::HelpTextOf(id), "No help available for this action.") << id;
  }
}

TEST(CatalogueTexts, SpotChecksOfDisplayNamesAndHelpTexts) {
  const struct {
    int id;
    const char* displayName;
    const char* helpText;
  } cases[] = {
      {1, "Create 3D Scene",
       "Create a 3D scene inside a Rectangle. Left-drag to orbit, scroll to zoom."},
      {10, "Create Box",
       "Create a 3D box/cube. Give it a unique name like 'player' or 'wall1'. Width/Height/Depth "
       "are size in scene units. Color is hexadecimal without # (ff0000=red, 00ff00=green, "
       "0000ff=blue, ffffff=white)."},
      {25, "Set Texture",
       "Apply an image texture to a 3D object surface. Use full URL (https://...) or local path "
       "with [PubDir]. Supports PNG, JPG, GIF. Example: [PubDir]wood.jpg for local file in "
       "publication folder."},
      {68, "Load 3DS Model",
       "Load 3DS model file (3ds Max format). Supports materials and textures from same folder. "
       "Scale adjusts size."},
      {89, "Sync Physics Body",
       "Sync kinematic physics body position. Use after moving a mass=0 object to update its "
       "collision body."},
      {135, "Create 3D Text",
       "Create floating 3D text at position. Always faces camera. Great for labels, scores, "
       "names."},
      {157, "Get Z Position", "Get current Z position of object."},
  };
  for (const auto& expected : cases) {
    EXPECT_STREQ(catalogue::DisplayNameOf(expected.id), expected.displayName) << expected.id;
    EXPECT_STREQ(catalogue::HelpTextOf(expected.id), expected.helpText) << expected.id;
  }
}

TEST(CatalogueFields, OneFieldPerParameterAfterTheRectangle) {
  for (const Entry* action : Actions()) {
    SCOPED_TRACE(action->name);
    const catalogue::Fields fields = FieldsOf(action->id);
    // Slot 0 is described by the shared kRectangleField, so the list is one shorter than the
    // slots: action 28 has seven slots and six fields.
    EXPECT_EQ(fields.count, action->count - 1);
    for (int k = 0; k < fields.count; ++k) {
      ASSERT_NE(fields.fields[k].label, nullptr);
      ASSERT_NE(fields.fields[k].defaultText, nullptr);
      // A label must have text, while a default may be empty as long as it is not null.
      EXPECT_STRNE(fields.fields[k].label, "") << "field " << k + 1;
    }
  }
  for (int id : IdsWithoutAction()) EXPECT_EQ(FieldsOf(id).count, 0) << id;
  EXPECT_STREQ(catalogue::kRectangleField.label, "Rectangle Object");
  EXPECT_STREQ(catalogue::kRectangleField.defaultText, "Rectangle1");
}

// Result-variable slots and the fields labelled as such must agree; the screenshot and the two
// editors take a variable name through a text slot.
TEST(CatalogueFields, ResultVariableFieldsMatchTheirSlots) {
  // Both sets hold pairs of action id and slot number. One is filled from the type codes and the
  // other from the labels, so comparing them catches a mismatch in either direction.
  std::set<std::pair<int, int>> codeSix, labelled;
  for (const Entry* action : Actions()) {
    const catalogue::Fields fields = FieldsOf(action->id);
    // k is a slot number and its field sits at k - 1. For action 101, slot 3 has the result code
    // and fields[2] is "Result Variable" with the default [KeyDown].
    for (int k = 1; k < action->count && k <= fields.count; ++k) {
      const catalogue::FieldSpec& field = fields.fields[k - 1];
      if (action->typeCodes[k] == catalogue::kResultVariable) {
        codeSix.insert({action->id, k});
        EXPECT_EQ(field.defaultText[0], '[') << action->name << " field " << k;
      }
      if (StartsWith(field.label, "Result Variable")) labelled.insert({action->id, k});
    }
  }
  codeSix.insert({{75, 1}, {83, 1}, {84, 1}});
  EXPECT_EQ(labelled, codeSix);
}

TEST(CatalogueFields, EmptyDefaultsAndTheOneLongLabel) {
  std::set<std::pair<int, int>> emptyDefaults;
  std::vector<std::string> longLabels;
  for (const Entry* action : Actions()) {
    const catalogue::Fields fields = FieldsOf(action->id);
    for (int k = 0; k < fields.count; ++k) {
      // k + 1 turns the field index back into the slot number: {101, 2} is "Object to check", the
      // second field of action 101.
      if (fields.fields[k].defaultText[0] == '\0') emptyDefaults.insert({action->id, k + 1});
      // Labels of up to 39 characters pass; the one expected in the list has 43.
      if (std::strlen(fields.fields[k].label) > 39) longLabels.push_back(fields.fields[k].label);
    }
  }
  EXPECT_EQ(emptyDefaults,
            (std::set<std::pair<int, int>>{{25, 2}, {61, 3}, {62, 2}, {69, 4}, {80, 1}, {101, 2}}));
  EXPECT_THAT(longLabels, ElementsAreArray({"Direction (up/down/left/right/forward/back)"}));
}

TEST(CatalogueFields, SpotChecksOfFieldLists) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // Pairs stand in field order and leave out the rectangle, so action 2, which takes only that,
  // has an empty list.
  const std::pair<int, Pairs> cases[] = {
      {1, {{"Message Variable (optional)", "[SceneMsg]"}}},
      {2, {}},
      {28,
       {{"3D Object Name", "arm1"},
        {"Rotate X (deg)", "0"},
        {"Rotate Y (deg)", "0"},
        {"Rotate Z (deg)", "0"},
        {"Pivot X", "0"},
        {"Pivot Y", "0"}}},
      {33, {{"Zoom Factor (<1=in, >1=out)", "0.8"}}},
      {66,
       {{"Model Name", "scan1"},
        {"PLY File Path", "[PubDir]model.ply"},
        {"Scale", "1"},
        {"Color (hex, if no vertex colors)", "cccccc"}}},
      {97, {{"3D Object Name", "box1"}, {"X", "0"}, {"Y", "10"}, {"Z", "0"}}},
      {101,
       {{"Key Code (e.g. ArrowLeft, KeyA, Space)", "ArrowLeft"},
        {"Object to check", ""},
        {"Result Variable", "[KeyDown]"}}},
      {135,
       {{"Text Name", "text1"},
        {"Text Content", "Hello World"},
        {"Font Size", "1"},
        {"Color (hex)", "ffffff"},
        {"X Position", "0"},
        {"Y Position", "2"}}},
      {150, {{"3D Object Name", "player"}, {"Direction (up/down/left/right/forward/back)", "up"}}},
      {155,
       {{"3D Object Name", "player"},
        {"Min X Bound", "-6"},
        {"Max X Bound", "6"},
        {"Min Z Bound", "-6"},
        {"Max Z Bound", "6"}}},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(FieldPairsOf(id), expected) << id;
  // Each of these pairs of actions must offer identical labels and defaults; a change to one side
  // alone fails here.
  EXPECT_EQ(FieldPairsOf(90), FieldPairsOf(91));
  EXPECT_EQ(FieldPairsOf(95), FieldPairsOf(96));
  EXPECT_EQ(FieldPairsOf(130), FieldPairsOf(131));
}

// Every text is shown by the dialog or stored by the host as 8-bit text: printable ASCII only.
TEST(CatalogueTexts, AllTextsArePrintableAscii) {
  std::vector<const char*> texts;
  for (const Entry* entry : AllEntries()) {
    texts.insert(texts.end(), {entry->name, entry->hint});
    // A header contributes only its name and hint. Looking up id 0 would return the fallback
    // texts, which belong to no entry.
    if (entry->id == 0) continue;
    texts.insert(texts.end(),
                 {catalogue::DisplayNameOf(entry->id), catalogue::HelpTextOf(entry->id)});
    const catalogue::Fields fields = FieldsOf(entry->id);
    for (int k = 0; k < fields.count; ++k)
      texts.insert(texts.end(), {fields.fields[k].label, fields.fields[k].defaultText});
  }
  // Bytes from 128 up fail whether char is signed or not: they are either negative, and so below
  // 32, or above 126.
  for (const char* text : texts)
    for (const char* c = text; *c; ++c)
      EXPECT_TRUE(*c >= 32 && *c <= 126) << "in \"" << text << "\"";
}

}  // namespace
