// How parameter values enter a command: escaped literals, empty text versus null, length,
// and file paths through PathToUrl.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "actions/command.h"
#include "actions/text_literal.h"
#include "actions_slots.h"
#include "catalogue/action_ids.h"
#include "scene/scene_api.h"

namespace {

using namespace catalogue::ids;

// One escaping example. `literal` includes the surrounding single quotes, and `name` becomes part
// of the gtest test name, so it must be unique and hold only letters and digits.
struct LiteralCase {
  const char* name;
  std::string text;
  std::string literal;
};

// gtest finds this overload through the argument's type and prints the short name in failure
// output, not the raw bytes of the struct.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

class CommandEncoding : public ::testing::TestWithParam<LiteralCase> {};

// `out` starts with "f(" so that the comparison also proves that the literal is appended and the
// text already there is kept.
TEST_P(CommandEncoding, EscapesOnlyBackslashQuoteCrAndLf) {
  std::string out = "f(";
  actions::AppendTextLiteral(out, GetParam().text);
  EXPECT_EQ(out, "f(" + GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLiteral, CommandEncoding,
    ::testing::Values(
        LiteralCase{"Empty", "", "''"},
        LiteralCase{"Plain", "box1", "'box1'"},
        LiteralCase{"Quote", "crate's lid", "'crate\\'s lid'"},
        LiteralCase{"Backslash", "C:\\models\\a.glb", "'C:\\\\models\\\\a.glb'"},
        LiteralCase{"BackslashBeforeQuote", "\\'", "'\\\\\\''"},
        LiteralCase{"CarriageReturnAndLineFeed", "a\r\nb", "'a\\r\\nb'"},
        LiteralCase{"DoubleQuoteAndTabUnchanged", "say \"hi\"\t!", "'say \"hi\"\t!'"},
        LiteralCase{"NonAsciiBytesUnchanged", "caf\xC3\xA9 \xE2\x80\xA8 \xFF\x80", "'caf\xC3\xA9 \xE2\x80\xA8 \xFF\x80'"},
        LiteralCase{"OtherControlBytesUnchanged", std::string("\x01\x1b\x7f", 3), std::string("'\x01\x1b\x7f'", 5)}),
    [](const ::testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

// Slots 1 to 3 each carry a character that needs escaping. Slots 4 and 5 are null and come out as
// '0', and the rectangle name in slot 0 does not appear in the text.
TEST(CommandEncoding, EveryParameterIsEncodedInTheCommand) {
  SlotArray slots{"Rectangle1", "crate's lid", "line1\nline2", "back\\slash"};
  std::optional<actions::Command> command = actions::BuildCommand(kCreatePivotGroup, slots.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "createPivotGroup('crate\\'s lid','line1\\nline2','back\\\\slash','0','0')");
}

// An emptied field falls back to its default only where the parameter is a number or a colour with
// a default. In the box, the empty name stays '', the two empty sizes become '1' and the empty
// colour 'ff0000', while the typed "0" in slot 4 is a value and stays '0'.
TEST(CommandEncoding, EmptiedNumberAndColourFieldsTakeTheirDefaultOtherEmptyTextIsAValue) {
  SlotArray emptyWidth{"Rectangle1", "", "", "", "0", ""};
  std::optional<actions::Command> command = actions::BuildCommand(kCreateBox, emptyWidth.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "createBox('','1','1','0','ff0000',0,0,0)");

  // Black must not be mistaken for a missing colour: "000000" is kept although both empty sizes
  // become '10'.
  SlotArray blackPlane{"Rectangle1", "p", "", "", "000000"};
  command = actions::BuildCommand(kCreatePlane, blackPlane.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "createPlane('p','10','10','000000',0,0,0)");

  SlotArray emptySvgColour{"Rectangle1", "logo", "C:/a.svg", "", "", ""};
  command = actions::BuildCommand(kLoadSVG, emptySvgColour.get());
  ASSERT_TRUE(command.has_value());
  const std::string tail = "'0.01','','0.2')";  // a blank colour is the drawing's own colours
  // Only the end is compared, because the mapped file address comes earlier in the text. The `min`
  // keeps the start position from wrapping below zero when the command is shorter than the tail,
  // so a failure prints the text and `substr` does not throw.
  EXPECT_EQ(command->text.substr(command->text.size() - std::min(command->text.size(), tail.size())), tail) << command->text;

  SlotArray emptyPosition{"Rectangle1", "box1", "", "-2", ""};
  command = actions::BuildCommand(kSetPosition, emptyPosition.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "setPosition('box1','0','-2','0')");

  // Defaults belong to the single parameter, not to the action: the middle one becomes '-9.82' and
  // its neighbours '0'.
  SlotArray emptyGravity{"Rectangle1", "", "", ""};
  command = actions::BuildCommand(kEnablePhysics, emptyGravity.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "enablePhysics('0','-9.82','0')");

  // The second parameter of setVisible is neither a number nor a colour, so its empty text is sent
  // as ''.
  SlotArray emptyVisible{"Rectangle1", "box1", ""};
  command = actions::BuildCommand(kSetVisible, emptyVisible.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "setVisible('box1','')");

  // An empty slot 0 does not stop the building of the command. The text has nine arguments but
  // only slots 1 to 6 are left to fill them, so not every argument has a slot of its own.
  SlotArray emptyEverything{"", "", "", "", "", "", ""};
  command = actions::BuildCommand(kCreateLine, emptyEverything.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "createLine('','0','0','0','1','1',0,'ffffff',1)");
}

// The text goes out quoted and with its case kept, unlike the switch actions, which send a bare
// true or false.
TEST(CommandEncoding, SetVisibleSendsItsTextWithoutASwitchRule) {
  SlotArray dialogDefault{"R", "box1", "True"};
  std::optional<actions::Command> command = actions::BuildCommand(kSetVisible, dialogDefault.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "setVisible('box1','True')");
}

// The text of kExecute is the command itself, so quotes, line breaks and non-ASCII bytes must not
// be escaped again. Slot 2 names the result variable and stays out of the text.
TEST(CommandLength, LongScriptRunsExactlyAsWritten) {
  std::string script;
  while (script.size() < 100 * 1024) script += "var s='it\\'s';\r\nobjects[\"x\"]=1;/* \xC3\xA9 */\n";
  SlotArray slots{"Rectangle1", script.c_str(), "[Out]"};
  std::optional<actions::Command> command = actions::BuildCommand(kExecute, slots.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text.size(), script.size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 100 KB.
  EXPECT_TRUE(command->text == script);
  EXPECT_EQ(command->resultVariable, "[Out]");
}

// The characters to escape sit at both ends, so a cut at either end shows. The 102400 bytes of the
// name grow to 102418: 14 for the opening, 2 for the added backslashes and 2 for the closing quote
// and bracket.
TEST(CommandLength, LongNameArrivesWhole) {
  std::string name(100 * 1024, 'n');
  name[0] = '\'';
  name.back() = '\\';
  SlotArray slots{"Rectangle1", name.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr};
  std::optional<actions::Command> command = actions::BuildCommand(kRemove, slots.get());
  ASSERT_TRUE(command.has_value());
  std::string expected = "removeObject('\\'" + std::string(name.size() - 2, 'n') + "\\\\')";
  EXPECT_EQ(command->text.size(), expected.size());
  EXPECT_TRUE(command->text == expected);
}

// Actions whose file arguments go through PathToUrl, with the slots that hold files.
struct UrlCase {
  int id;
  int fileSlot;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << "action " << c.id << " slot " << c.fileSlot; }

class CommandUrl : public ::testing::TestWithParam<UrlCase> {};

// The two ASSERTs guard the search below. The address must differ from the path, and it must hold
// no space, backslash or quote, so that its literal is simply the address between quotes.
TEST_P(CommandUrl, LocalPathBecomesTheMappedAddress) {
  const char* path = "C:\\My Models\\caf\xC3\xA9 #1.bin";
  const std::string url = scene::PathToUrl(path);
  ASSERT_NE(url, path);
  ASSERT_EQ(url.find_first_of(" \\'"), std::string::npos);

  SlotArray slots{"Rectangle1", "n"};
  // Replaces the slot's pointer directly, which also fills slots the initializer left null. It
  // points at constant text, so BuildCommand must not write through it.
  slots[GetParam().fileSlot] = const_cast<char*>(path);
  std::optional<actions::Command> command = actions::BuildCommand(GetParam().id, slots.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_NE(command->text.find("'" + url + "'"), std::string::npos) << command->text;
  EXPECT_EQ(command->text.find("My Models"), std::string::npos) << command->text;
}

// The space and brackets would change if the address were encoded again, so finding it whole
// proves that it was passed through.
TEST_P(CommandUrl, WebAddressPassesUnchanged) {
  const char* address = "https://example.org/models/a b.glb?x=1&y=[2]";
  SlotArray slots{"Rectangle1", "n"};
  slots[GetParam().fileSlot] = const_cast<char*>(address);
  std::optional<actions::Command> command = actions::BuildCommand(GetParam().id, slots.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_NE(command->text.find(std::string("'") + address + "'"), std::string::npos) << command->text;
}

INSTANTIATE_TEST_SUITE_P(CommandFile, CommandUrl,
                         ::testing::Values(UrlCase{25, 2}, UrlCase{60, 2}, UrlCase{61, 2}, UrlCase{61, 3},
                                           UrlCase{65, 2}, UrlCase{66, 2}, UrlCase{67, 2}, UrlCase{68, 2},
                                           UrlCase{69, 2}, UrlCase{125, 2}),
                         [](const ::testing::TestParamInfo<UrlCase>& info) {
                           // The slot is part of the name because action 61 is listed for slots 2
                           // and 3, and gtest needs unique names.
                           return "Action" + std::to_string(info.param.id) + "Slot" +
                                  std::to_string(info.param.fileSlot);
                         });

// A null file slot must give '' and not a mapped address, while the null slot after it takes the
// default '1'.
TEST(CommandUrl, MtlSlotNullGivesTheEmptyText) {
  SlotArray slots{"Rectangle1", "ship", "D:\\ship.obj"};
  std::optional<actions::Command> command = actions::BuildCommand(kLoadOBJ, slots.get());
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->text, "loadOBJ('ship','" + scene::PathToUrl("D:\\ship.obj") + "','','1')");
}

// These two actions have no command text, so callers must check the optional before they use it.
TEST(CommandUrl, LoadHtmlAndScriptPathsAreNotCommands) {
  SlotArray slots{"Rectangle1", "C:\\scene.html"};
  EXPECT_FALSE(actions::BuildCommand(kLoadHTML, slots.get()).has_value());
  EXPECT_FALSE(actions::BuildCommand(kLoadScript, slots.get()).has_value());
}

}  // namespace
