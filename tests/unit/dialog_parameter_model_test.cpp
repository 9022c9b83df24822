// The parameter dialog's model: rows and geometry, shown values, bold labels, the chooser
// exchanges with the host and what OK stores.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "dialogs/parameter_model.h"
#include "dialogs/window_geometry.h"
#include "hostlink/host_context.h"
#include "hostlink/host_string.h"
#include "ids_without_action.h"
#include "platform/platform.h"

namespace {

using dialogs::ControlKind;
using dialogs::DialogControl;

using namespace catalogue::ids;

// Seven host slots on the plug-in's heap, freed at the end.
struct Slots {
  // Starts as seven null pointers, which stand for slots the host has not filled.
  std::array<char*, 7> slot{};
  Slots() = default;
  explicit Slots(const std::vector<const char*>& texts) {
    // A null text leaves its slot null, which differs from an empty text, stored as a block of its
    // own. The list may have at most seven entries; slots beyond its end stay null.
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] != nullptr) hostlink::StoreHostString(&slot[i], texts[i]);
  }
  // Frees whatever blocks the slots hold at the end, including those StoreParameterTexts has put
  // there, so a slot must hold either null or a block of the platform heap.
  ~Slots() {
    for (char* block : slot)
      if (block != nullptr) platform::HeapFreeBlock(block);
  }
  char** data() { return slot.data(); }
};

// Gives the first control that matches both kind and id, or null. The pointer leads into
// rows.controls, so it is valid only as long as the rows are.
const DialogControl* Find(const dialogs::ParameterRows& rows, ControlKind kind, int id) {
  for (const DialogControl& c : rows.controls)
    if (c.kind == kind && c.id == id) return &c;
  return nullptr;
}

// A field takes 58 pixels: the help box starts at 78 + 58 * 2 = 194 for two fields and at 78 + 58
// * 6 = 426 for six. The window ends 125 pixels below that top, 426 + 125 = 551.
TEST(DialogGeometry, HelpBoxAndWindowHeightFollowTheFieldCount) {
  struct Case {
    int actionId, fields, helpTop, heightWithoutFrame;
  } cases[] = {{kDelete, 0, 78, 203}, {kGetPosition, 2, 194, 319}, {kOrbit, 6, 426, 551}};
  for (const Case& c : cases) {
    Slots slots;
    const auto rows = dialogs::BuildParameterRows(c.actionId, slots.data(), true);
    EXPECT_EQ(rows.fieldCount, c.fields) << c.actionId;
    EXPECT_EQ(dialogs::HelpBoxTop(c.fields), c.helpTop);
    EXPECT_EQ(dialogs::ParameterWindowHeight(c.fields, 0, 0), c.heightWithoutFrame);
    // The 25 is 19 once and 3 twice, for the two edges.
    EXPECT_EQ(dialogs::ParameterWindowHeight(c.fields, 19, 3), c.heightWithoutFrame + 25);
    const DialogControl* help = Find(rows, ControlKind::HelpBox, dialogs::kHelpBoxId);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->y, c.helpTop);
    const DialogControl* ok = Find(rows, ControlKind::DefaultButton, dialogs::kOkId);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->y, c.helpTop + 80);
  }
  EXPECT_EQ(dialogs::kParameterWindowWidth, 420);
}

// The box is the text's height plus 37, but at least 65: 28 + 37 = 65 just fits, 29 gives 66 and
// 70 gives 107.
TEST(DialogGeometry, AHelpTextTallerThanTheBoxGrowsItAndMovesTheFooterRow) {
  EXPECT_EQ(dialogs::HelpBoxHeightFor(0), 65);
  EXPECT_EQ(dialogs::HelpBoxHeightFor(28), 65);  // two lines of a 14-pixel font fit
  EXPECT_EQ(dialogs::HelpBoxHeightFor(29), 66);
  EXPECT_EQ(dialogs::HelpBoxHeightFor(70), 107);
  Slots slots;
  const auto rows = dialogs::BuildParameterRows(kCreateBox, slots.data(), true, 107);
  const int top = dialogs::HelpBoxTop(rows.fieldCount);
  const DialogControl* help = Find(rows, ControlKind::HelpBox, dialogs::kHelpBoxId);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->y, top);
  EXPECT_EQ(help->height, 107);
  for (const DialogControl& c : rows.controls) {
    // These four make up the row under the help box, so they must all clear its grown lower edge.
    // The other controls stand above and do not move.
    if (c.kind == ControlKind::Icon || c.kind == ControlKind::Footer || c.id == dialogs::kOkId ||
        c.id == dialogs::kCancelId) {
      EXPECT_GE(c.y, top + 107 + 13) << c.text;
    }
  }
  // 42 is the growth from 65 to 107; 80 is the usual distance from the top of the box to OK.
  EXPECT_EQ(Find(rows, ControlKind::DefaultButton, dialogs::kOkId)->y, top + 42 + 80);
  EXPECT_EQ(dialogs::ParameterWindowHeight(rows.fieldCount, 19, 3, 107),
            dialogs::ParameterWindowHeight(rows.fieldCount, 19, 3) + 42);
}

TEST(DialogGeometry, RowsOfSixFieldsInCreationOrder) {
  Slots slots;
  const auto rows = dialogs::BuildParameterRows(kOrbit, slots.data(), true);
  // Creation order is the order of the Tab key. The object box 101 has two buttons, 120 and 110;
  // each later box 100 + k is followed by its button 109 + k, so box 107 has 116. OK (1) and
  // Cancel (2) come last.
  std::vector<int> tabIds;
  for (const DialogControl& c : rows.controls)
    if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Button ||
        c.kind == ControlKind::DefaultButton)
      tabIds.push_back(c.id);
  EXPECT_EQ(tabIds, (std::vector<int>{101, 120, 110, 102, 111, 103, 112, 104, 113, 105, 114, 106,
                                      115, 107, 116, 1, 2}));
  const DialogControl* sixthBox = Find(rows, ControlKind::TextBox, 107);
  ASSERT_NE(sixthBox, nullptr);
  EXPECT_EQ(sixthBox->x, 15);
  EXPECT_EQ(sixthBox->y, 73 + 58 * 5 + 20);
  EXPECT_EQ(sixthBox->width, 322);
  EXPECT_EQ(sixthBox->height, 24);
  const DialogControl* sixthButton = Find(rows, ControlKind::Button, 116);
  ASSERT_NE(sixthButton, nullptr);
  EXPECT_EQ(sixthButton->x, 340);
  EXPECT_EQ(sixthButton->y, sixthBox->y);
  const DialogControl* objectButton = Find(rows, ControlKind::Button, 120);
  ASSERT_NE(objectButton, nullptr);
  EXPECT_EQ(objectButton->text, "[]");
  EXPECT_EQ(objectButton->x, 340);
  EXPECT_EQ(objectButton->y, 35);
}

// At 144 pixels per inch every length is half again as long, rounded; a help box's height
// given at the screen's scale moves the footer row by what it exceeds the scaled 65.
TEST(DialogGeometry, LayoutScalesWithThePixelsPerInch) {
  Slots slots;
  const dialogs::LayoutScale s{144};
  // The help box height is passed already scaled: s(65) is 97.5, rounded to 98. An unscaled 65
  // would be measured against 98.
  const auto rows = dialogs::BuildParameterRows(kOrbit, slots.data(), true, s(65), s);
  const auto standard = dialogs::BuildParameterRows(kOrbit, slots.data(), true);
  ASSERT_EQ(rows.controls.size(), standard.controls.size());
  for (std::size_t i = 0; i < rows.controls.size(); ++i) {
    const DialogControl &at144 = rows.controls[i], &at96 = standard.controls[i];
    // Adding 1 before halving rounds a half up in whole numbers: 15 becomes 46 / 2 = 23, for 22.5.
    EXPECT_EQ(at144.x, (at96.x * 3 + 1) / 2) << at96.text;
    EXPECT_EQ(at144.width, (at96.width * 3 + 1) / 2) << at96.text;
    EXPECT_EQ(at144.height, (at96.height * 3 + 1) / 2) << at96.text;
  }
  EXPECT_EQ(Find(rows, ControlKind::HelpBox, dialogs::kHelpBoxId)->y, 639);  // 426 * 1.5
  EXPECT_EQ(Find(rows, ControlKind::DefaultButton, dialogs::kOkId)->y, 639 + 120);
  EXPECT_EQ(dialogs::ParameterWindowWidth(s), 630);
  // The 125 pixels under the top of the help box become 187.5, rounded to 188.
  EXPECT_EQ(dialogs::ParameterWindowHeight(6, 0, 0, s(65), s), 639 + 188);
  // The text height is in screen pixels and is not scaled again, just the 37 around it, which
  // becomes 56. So 40 + 56 = 96 stays under the scaled minimum of 98, while 60 + 56 = 116 exceeds
  // it.
  EXPECT_EQ(dialogs::HelpBoxHeightFor(40, s), s(65));
  EXPECT_EQ(dialogs::HelpBoxHeightFor(60, s), 60 + 48 + 8);
  EXPECT_EQ(dialogs::LayoutScale{120}(15), 19);  // 18.75
  EXPECT_EQ(dialogs::LayoutScale{192}(-7), -14);
  // Zero pixels per inch leaves lengths as they are instead of shrinking them all to nothing.
  EXPECT_EQ(dialogs::LayoutScale{0}(33), 33);
}

// A field that names a file gets a narrower box and "Browse…" (140 + k) between the box and
// its variable chooser, which stays where it was; every other field has none.
TEST(DialogGeometry, BrowseBesideEachFieldThatNamesAFile) {
  Slots slots;
  const auto rows = dialogs::BuildParameterRows(kLoadOBJ, slots.data(), true);
  // DefaultButton is not collected here, so OK's id 1 is absent and the list ends with Cancel.
  // Browse comes before the chooser in Tab order, as it does from left to right.
  std::vector<int> tabIds;
  for (const DialogControl& c : rows.controls)
    if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Button) tabIds.push_back(c.id);
  EXPECT_EQ(tabIds, (std::vector<int>{101, 120, 110, 102, 111, 103, 142, 112, 104, 143, 113, 105,
                                      114, 2}));
  const DialogControl* browse = Find(rows, ControlKind::Button, 142);
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(browse->text, "Browse\xE2\x80\xA6");
  const DialogControl* box = Find(rows, ControlKind::TextBox, 103);
  const DialogControl* chooser = Find(rows, ControlKind::Button, 112);
  EXPECT_LT(box->x + box->width, browse->x);
  EXPECT_LT(browse->x + browse->width, chooser->x);
  EXPECT_EQ(chooser->x, 340);
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 102)->width, 322);
  // The index is that of the slot: entry 2 belongs to box 103 and Browse 142, entry 3 to box 104
  // and Browse 143. Entry 1 names no file, so box 102 keeps its full 322 pixels.
  EXPECT_EQ(rows.fileKinds[2], catalogue::FileKind::Obj);
  EXPECT_EQ(rows.fileKinds[3], catalogue::FileKind::Mtl);
  EXPECT_EQ(rows.fileKinds[1], catalogue::FileKind::None);
}

TEST(DialogGeometry, IconIsLeftOutWithoutTheResource) {
  Slots slots;
  auto countIcons = [&](bool withIcon) {
    int icons = 0;
    // The loop binds to a member of the returned rows, which keeps the whole temporary alive until
    // the loop ends.
    for (const DialogControl& c : dialogs::BuildParameterRows(kDelete, slots.data(), withIcon).controls)
      icons += c.kind == ControlKind::Icon;
    return icons;
  };
  EXPECT_EQ(countIcons(true), 1);
  EXPECT_EQ(countIcons(false), 0);
}

TEST(DialogGeometry, UnknownActionHasTheRectangleRowAndTheFallbackCaption) {
  Slots slots;
  for (int id : IdsWithoutAction()) {
    EXPECT_EQ(dialogs::BuildParameterRows(id, slots.data(), true).fieldCount, 0) << id;
    EXPECT_EQ(dialogs::ParameterDialogCaption(id), "Veyra - Veyra Action");
  }
}

// The rectangle is given by its edges, not its size: 10 to 110 is 100 wide. In the first case
// (1024 - 420) / 2 is 302, and (768 - 251) / 2 is 258.5, cut to 258.
TEST(DialogGeometry, CentringTruncatesTowardZero) {
  EXPECT_EQ(dialogs::CentredOrigin({0, 0, 1024, 768}, 420, 251).x, 302);
  EXPECT_EQ(dialogs::CentredOrigin({0, 0, 1024, 768}, 420, 251).y, 258);
  // A dialog larger than its parent: (100 - 301) / 2 is -100, not -101.
  EXPECT_EQ(dialogs::CentredOrigin({10, 10, 110, 110}, 301, 100).x, 10 - 100);
}

TEST(DialogShownValue, PrintableStoredTextOrTheDefault) {
  // The first 100 characters are examined, not bytes: 100 two-byte characters, then a tab.
  std::string longPrintable;
  for (int i = 0; i < 100; ++i) longPrintable += "\xc3\xa9";
  // The control character is the 101st character, just past those examined, so the text is shown
  // whole although it starts at byte 200.
  longPrintable += "\x01 tail";
  // Here the control character is the 100th, the last one examined, so the default is shown.
  const std::string badAt100 = std::string(99, 'a') + "\x7f";
  // The limit of 100 holds for control characters alone: a byte that is not UTF-8 hides the text
  // wherever it stands.
  const std::string invalidAfter100 = std::string(100, 'a') + "\xff";
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {nullptr, "def"},
      {"", "def"},
      {"box1", "box1"},
      {" ~", " ~"},
      {"a\tb", "def"},
      {"Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xd0\x96 \xe2\x82\xac", "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xd0\x96 \xe2\x82\xac"},
      {"\xf0\x9f\x98\x80\xc2\xa0", "\xf0\x9f\x98\x80\xc2\xa0"},  // emoji, no-break space
      {"a\xc2\x85", "def"},                     // U+0085, a control character
      {"caf\xe9", "def"},                        // code page 1252, not UTF-8
      {"\xe2\x82", "def"},                      // a cut sequence
      {"\xed\xa0\x80", "def"},                  // an encoded surrogate
      {badAt100.c_str(), "def"},
      {longPrintable.c_str(), longPrintable.c_str()},
      {invalidAfter100.c_str(), "def"},         // shown would lose the byte on OK
  };
  for (const Case& c : cases)
    EXPECT_EQ(dialogs::ShownValue(c.stored, "def"), c.shown)
        << (c.stored ? c.stored : "(null)");
}

TEST(DialogShownValue, RowsShowSlotValuesAndDefaults) {
  // Covers the kinds of slot: two printable texts, a null, an empty text and one whose line feed
  // makes it unprintable.
  Slots slots({"Scene2", "box7", nullptr, "", "2\n"});
  const auto rows = dialogs::BuildParameterRows(kCreateBox, slots.data(), true);
  ASSERT_EQ(rows.fieldCount, 5);
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 101)->text, "Scene2");
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 102)->text, "box7");
  const catalogue::Fields fields = catalogue::FieldsOf(kCreateBox);
  // Box 101 shows the object in slot 0, so the catalogue's field k sits in slot k + 1 and box 102
  // + k. Field 1 is therefore box 103.
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 103)->text, fields.fields[1].defaultText);
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 104)->text, fields.fields[2].defaultText);
  EXPECT_EQ(Find(rows, ControlKind::TextBox, 105)->text, fields.fields[3].defaultText);
  EXPECT_FALSE(rows.storedValueHidden[3]);  // empty: shown as the default, nothing hidden
  // The default stands in the box for "2\n", and the flag remembers it, so that OK can keep the
  // stored text if the box is left alone.
  EXPECT_TRUE(rows.storedValueHidden[4]);
  Slots none;
  EXPECT_EQ(Find(dialogs::BuildParameterRows(kCreateBox, none.data(), true), ControlKind::TextBox,
                 101)->text,
            "Rectangle1");
}

TEST(DialogFonts, LabelsUpToThirtyNineCharactersWithoutPluginAreBold) {
  EXPECT_TRUE(dialogs::UsesBoldFont("Rectangle Object"));
  EXPECT_TRUE(dialogs::UsesBoldFont(std::string(39, 'x')));
  EXPECT_FALSE(dialogs::UsesBoldFont(std::string(40, 'x')));
  EXPECT_FALSE(dialogs::UsesBoldFont(""));
  EXPECT_FALSE(dialogs::UsesBoldFont("Veyra Plugin v2.0"));
  // The one long label of the catalogue keeps the normal font; every other label is bold.
  const catalogue::Fields smooth = catalogue::FieldsOf(kSmoothMove);
  ASSERT_EQ(smooth.count, 2);
  EXPECT_EQ(std::strlen(smooth.fields[1].label), 43u);
  EXPECT_FALSE(dialogs::UsesBoldFont(smooth.fields[1].label));
  // Goes through the whole catalogue, so a new label of 40 characters or more changes this count
  // and has to be accounted for here.
  int normalLabels = 0;
  for (int id = 1; id <= catalogue::kMaxActionId; ++id) {
    const catalogue::Fields fields = catalogue::FieldsOf(id);
    for (int k = 0; k < fields.count; ++k) normalLabels += !dialogs::UsesBoldFont(fields.fields[k].label);
  }
  EXPECT_EQ(normalLabels, 1);
}

// A bracket is taken off at each end by itself, so "[Position" and "Position]" both lose their
// one. Just one layer goes: "[[Position]]" is offered as "[Position]".
TEST(DialogChooserText, VariableOfferLosesOnePairAndAnswerGainsOne) {
  struct Case {
    const char* box;
    const char* offered;
  } cases[] = {{"[Position]", "Position"}, {"[[Position]]", "[Position]"}, {"Position", "Position"},
               {"[Position", "Position"},  {"Position]", "Position"},     {"[]", ""},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(dialogs::VariableChooserOffer(c.box), c.offered) << c.box;
  EXPECT_EQ(dialogs::VariableChooserResult("Position"), "[Position]");
  EXPECT_EQ(dialogs::VariableChooserResult(""), std::nullopt);
  // The longest answer accepted is 257 characters, 259 with its brackets. One more is refused
  // whole rather than cut.
  EXPECT_EQ(dialogs::VariableChooserResult(std::string(257, 'v'))->size(), 259u);
  EXPECT_EQ(dialogs::VariableChooserResult(std::string(258, 'v')), std::nullopt);
}

// A scripted host chooser that records what it was offered.
struct ChooserHost {
  // The host calls a plain function pointer that carries no object, so the script and the record
  // are static. They outlast a test, which is why SetUp resets them.
  static inline std::vector<std::pair<int, std::string>> calls;
  static inline const char* answer = nullptr;
  static inline bool replaceBlock = false;
  static inline bool result = true;

  static unsigned char VEYRA_STDCALL Access(std::int32_t code, char** buffer) {
    // Copied before the answer is written, since the same buffer carries the offer in and the
    // answer out.
    calls.emplace_back(code, *buffer);
    if (answer != nullptr) {
      // A host may put its own block in place of the caller's. The caller must then read and free
      // the pointer as it is after the call, not the one it passed in.
      if (replaceBlock) {
        platform::GlobalFreeBlock(*buffer);
        *buffer = static_cast<char*>(platform::GlobalAllocZeroed(std::strlen(answer) + 1));
      }
      // Written without a length check, so the caller's buffer must have room beyond the offered
      // text: the object test offers 6 characters and gets 10 back.
      std::strcpy(*buffer, answer);
    }
    return result;
  }
};

class DialogChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host entry is shared by the whole process. TearDown puts it back, also after the test
    // that sets it to null.
    saved_ = hostlink::Host().interfaceAccess;
    hostlink::Host().interfaceAccess = ChooserHost::Access;
    ChooserHost::calls.clear();
    ChooserHost::answer = nullptr;
    ChooserHost::replaceBlock = false;
    ChooserHost::result = true;
  }
  void TearDown() override { hostlink::Host().interfaceAccess = saved_; }
  hostlink::HostInterfaceAccessFn saved_ = nullptr;
};

TEST_F(DialogChooser, VariableChooserUsesCode14AndBracketsTheAnswer) {
  ChooserHost::answer = "Answer";
  EXPECT_EQ(dialogs::RunVariableChooser("[Position]"), "[Answer]");
  // The second call has the host replace the block, and the answer must come through in the same
  // way as when it is written in place.
  ChooserHost::replaceBlock = true;
  EXPECT_EQ(dialogs::RunVariableChooser("[[Nested]]"), "[Answer]");
  ASSERT_EQ(ChooserHost::calls.size(), 2u);
  EXPECT_EQ(ChooserHost::calls[0], std::make_pair(14, std::string("Position")));
  EXPECT_EQ(ChooserHost::calls[1], std::make_pair(14, std::string("[Nested]")));
}

// Unlike the variable chooser, this one takes no brackets off the offer and puts none around the
// answer.
TEST_F(DialogChooser, ObjectChooserUsesCode8AndKeepsTheTextUnchanged) {
  ChooserHost::answer = "Rectangle9";
  EXPECT_EQ(dialogs::RunObjectChooser("[Rect]"), "Rectangle9");
  ASSERT_EQ(ChooserHost::calls.size(), 1u);
  EXPECT_EQ(ChooserHost::calls[0], std::make_pair(8, std::string("[Rect]")));
}

TEST_F(DialogChooser, RefusalsAndEmptyAnswersLeaveTheBox) {
  ChooserHost::answer = "Answer";
  // The host still writes "Answer" into the buffer, but a false result must make the caller ignore
  // it.
  ChooserHost::result = false;
  EXPECT_EQ(dialogs::RunVariableChooser("x"), std::nullopt);
  ChooserHost::result = true;
  // Accepted by the host but empty, which must not clear the box.
  ChooserHost::answer = "";
  EXPECT_EQ(dialogs::RunObjectChooser("x"), std::nullopt);
  // Without a host function there is nothing to call. The count below stays at the 2 calls made
  // before.
  hostlink::Host().interfaceAccess = nullptr;
  EXPECT_EQ(dialogs::RunVariableChooser("x"), std::nullopt);
  EXPECT_EQ(ChooserHost::calls.size(), 2u);
}

// No answer is scripted, so the host leaves the buffer alone and just the recorded offers matter.
// The limit counts bytes, as the euro sign of three bytes shows further down.
TEST_F(DialogChooser, OffersAtMost255Characters) {
  dialogs::RunObjectChooser(std::string(300, 'o'));
  // Cutting to 255 leaves the opening bracket and 254 letters; taking off the bracket then leaves
  // 254.
  dialogs::RunVariableChooser("[" + std::string(300, 'v') + "]");
  ASSERT_EQ(ChooserHost::calls.size(), 2u);
  EXPECT_EQ(ChooserHost::calls[0].second, std::string(255, 'o'));
  // The box text is cut to 255 first, so the closing bracket is gone.
  EXPECT_EQ(ChooserHost::calls[1].second, std::string(254, 'v'));
  // A character that would be cut in two is left out whole.
  dialogs::RunObjectChooser(std::string(254, 'o') + "\xe2\x82\xac tail");
  // 252 + 3 bytes is exactly 255, so the euro sign stays. After 254 letters it would end at 257
  // and is dropped, leaving 254.
  dialogs::RunObjectChooser(std::string(252, 'o') + "\xe2\x82\xac tail");
  ASSERT_EQ(ChooserHost::calls.size(), 4u);
  EXPECT_EQ(ChooserHost::calls[2].second, std::string(254, 'o'));
  EXPECT_EQ(ChooserHost::calls[3].second, std::string(252, 'o') + "\xe2\x82\xac");
}

TEST(DialogOk, TwoFieldActionStoresEmptyTextsIntoSlotsThreeToSix) {
  // The action has two fields, so slots 0 to 2 are in use. The rest start as a mix of old texts
  // and a null, and all must end as empty texts.
  Slots slots({"Rectangle1", "box1", "[Position]", "stale", nullptr, "x", "y"});
  const auto rows = dialogs::BuildParameterRows(kGetPosition, slots.data(), true);
  dialogs::StoreParameterTexts(slots.data(), {"Rect2", "box1", "[Pos]", "", "", "", ""}, rows);
  const std::vector<std::string> expected{"Rect2", "box1", "[Pos]", "", "", "", ""};
  for (int i = 0; i < 7; ++i) {
    // Checked first because the lines below read the block; an unused slot must hold an empty
    // text, not null.
    ASSERT_NE(slots.slot[i], nullptr) << i;
    EXPECT_TRUE(platform::HeapValidateBlock(slots.slot[i])) << i;
    EXPECT_EQ(slots.slot[i], expected[i]) << i;
  }
}

TEST(DialogOk, HiddenValueSurvivesAnUntouchedBoxButNotAnEditedOne) {
  // The line breaks make the script unprintable, so its box shows the default instead.
  const std::string script = "let a = 1;\r\nlet b = 2;";
  Slots slots({"Rectangle1", script.c_str()});
  const auto rows = dialogs::BuildParameterRows(80, slots.data(), true);  // VeyraExecute
  ASSERT_TRUE(rows.storedValueHidden[1]);
  // The texts as OK would read them from boxes nobody has touched.
  std::array<std::string, 7> texts{"Rectangle1", rows.shownText[1], rows.shownText[2]};
  dialogs::StoreParameterTexts(slots.data(), texts, rows);
  EXPECT_EQ(std::string(slots.slot[1]), script);
  // Slot 2 was null, so nothing was hidden there and the default shown in its box is stored as an
  // ordinary text.
  EXPECT_EQ(std::string(slots.slot[2]), rows.shownText[2]);

  texts[1] = "edited";
  // The rows still mark slot 1 as hidden, but the text no longer equals what was shown, and that
  // difference lets the edit replace the script.
  dialogs::StoreParameterTexts(slots.data(), texts, rows);
  EXPECT_EQ(std::string(slots.slot[1]), "edited");

  // Text that is not UTF-8 (here code page 1252) is hidden and kept the same way; UTF-8 is
  // shown and stored back as it was.
  Slots mixed({"Rectangle1", "caf\xe9", "Caf\xc3\xa9 \xe2\x82\xac"});
  const auto mixedRows = dialogs::BuildParameterRows(kGetPosition, mixed.data(), true);
  EXPECT_TRUE(mixedRows.storedValueHidden[1]);
  EXPECT_FALSE(mixedRows.storedValueHidden[2]);
  // Handing back shownText itself stands for pressing OK without an edit.
  dialogs::StoreParameterTexts(mixed.data(), mixedRows.shownText, mixedRows);
  EXPECT_EQ(std::string(mixed.slot[1]), "caf\xe9");
  EXPECT_EQ(std::string(mixed.slot[2]), "Caf\xc3\xa9 \xe2\x82\xac");
}

TEST(DialogOk, LongBoxTextsAreStoredWhole) {
  Slots slots;
  const auto rows = dialogs::BuildParameterRows(80, slots.data(), true);
  // Far beyond the 255 characters a chooser is offered; that limit must not reach the texts OK
  // stores.
  const std::string script(3000, 's');
  dialogs::StoreParameterTexts(slots.data(), {"Rectangle1", script, "", "", "", "", ""}, rows);
  EXPECT_EQ(std::string(slots.slot[1]), script);
}

}  // namespace
