// The lenient rule (mouse control, click detection) and the strict rule (keyboard): the same
// words, a different meaning of a null slot.
#include <gtest/gtest.h>

#include <string>

#include "actions/command.h"
#include "actions/switch_rules.h"
#include "actions_slots.h"

namespace {

// One slot text with the result expected from each rule. The null slot is the only row where the
// two differ.
struct SwitchCase {
  const char* text;  // nullptr: a null slot
  bool lenient;
  bool strict;
};

// The whole text must be true, yes or 1 in any letter case; spaces, prefixes and longer words
// count as off. The last row starts with a two-byte letter that must not pass for y, and its
// literal is split because the "e" would otherwise be read as part of the hex escape.
const SwitchCase kSwitchCases[] = {
    {nullptr, true, false},
    {"True", true, true},
    {"true", true, true},
    {"1", true, true},
    {"TRUE", true, true},
    {"tRuE", true, true},
    {"yes", true, true},
    {"Yes", true, true},
    {"YES", true, true},
    {"", false, false},
    {"no", false, false},
    {"0", false, false},
    {"False", false, false},
    {" true", false, false},
    {"true ", false, false},
    {"truee", false, false},
    {"tru", false, false},
    {"y", false, false},
    {"11", false, false},
    {"\xC3\xBF" "es", false, false},
};

// Null is handled apart because std::string cannot be built from a null pointer.
std::string Printable(const char* text) { return text ? "\"" + std::string(text) + "\"" : "null"; }

TEST(CommandSwitch, RulesDecideEveryCase) {
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(Printable(c.text));
    EXPECT_EQ(actions::LenientSwitch(c.text), c.lenient);
    EXPECT_EQ(actions::StrictSwitch(c.text), c.strict);
  }
}

// The switch must appear as bare true or false, since a quoted 'false' would count as true in
// JavaScript.
TEST(CommandSwitch, ActionsUseTheirRuleAsABareLiteral) {
  struct Row {
    int id;
    const char* function;
    bool strict;
  };
  const Row rows[] = {{35, "enableMouse", false}, {36, "enableClick", false}, {100, "enableKeyboard", true}};
  for (const Row& row : rows) {
    for (const SwitchCase& c : kSwitchCases) {
      SCOPED_TRACE(std::to_string(row.id) + " " + Printable(c.text));
      SlotArray slots{"Rectangle1", c.text};
      std::optional<actions::Command> command = actions::BuildCommand(row.id, slots.get());
      ASSERT_TRUE(command.has_value());
      const bool on = row.strict ? c.strict : c.lenient;
      EXPECT_EQ(command->text, std::string(row.function) + (on ? "(true)" : "(false)"));
    }
  }
}

}  // namespace
