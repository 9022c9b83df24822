// Text-literal encoding: any bytes, encoded, evaluate back to exactly those bytes, and no
// parameter value can end its literal early or add to the statement. The input is one action id
// and up to seven slot texts; every argument of the built command is read back by its row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/command.h"
#include "actions/command_rows.h"
#include "actions/switch_rules.h"
#include "actions/text_literal.h"
#include "catalogue/catalogue.h"
#include "js_literal.h"
#include "scene/scene_api.h"

namespace {

constexpr int kSlots = 7;
constexpr char kNullSlotMark[] = "\x01";  // a slot text of exactly this byte is a null slot

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

// Unlike assert, this still checks in builds with NDEBUG.
void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

void CheckLiteralRoundTrip(std::string_view bytes) {
  std::string statement = "f(";
  actions::AppendTextLiteral(statement, bytes);
  statement += ')';
  // Index 2 is just past "f(". Decode moves it behind the literal, where only the ")" may follow:
  // an empty literal of two quotes takes it from 2 to 4 in a statement of 5 characters.
  std::size_t at = 2;
  std::string value;
  Require(jsliteral::Decode(statement, at, value), "the literal does not parse");
  Require(value == bytes, "the literal evaluates to other bytes");
  Require(at == statement.size() - 1, "the literal ends before its closing quote");
}

// The slot texts cut from the input, with the pointer array that BuildCommand takes. The pointers
// lead into this object's own strings, so pass it by reference: a copy's pointers would still lead
// into the original.
struct Slots {
  std::vector<std::string> texts;
  std::vector<bool> isNull;
  char* pointers[kSlots] = {};

  explicit Slots(std::string_view rest) : texts(kSlots), isNull(kSlots, true) {
    // Zero bytes separate the texts. The bytes a, 0, 0, 1, 0, b give "a", an empty text, a null
    // slot and "b", and slots 4 to 6 stay null. Whatever follows a seventh text is dropped.
    for (int k = 0; k < kSlots && !rest.empty(); ++k) {
      const std::size_t end = rest.find('\0');
      const std::string_view part = rest.substr(0, end);
      if (part != kNullSlotMark) {
        texts[k] = part;
        isNull[k] = false;
      }
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // Taken once all the texts are in place, since assigning to a string can move its buffer.
    for (int k = 0; k < kSlots; ++k) pointers[k] = isNull[k] ? nullptr : texts[k].data();
  }
  const char* Text(int k) const { return pointers[k]; }
};

// The value the row's argument must carry: the text of a literal, or a bare token.
std::string ExpectedValue(const actions::Arg& arg, const Slots& slots) {
  // Read before the kind is looked at, so a row's slot must lie within 0 to 6 even for kinds that
  // don't use it.
  const char* slot = slots.Text(arg.slot);
  // The conversions are the program's own functions, so this tests that a value reaches the
  // command intact, not that the conversion is right.
  switch (arg.kind) {
    case actions::ArgKind::Slot: return actions::SlotValue(slot, arg.text);
    case actions::ArgKind::SlotUrl: return scene::PathToUrl(slot ? slot : "");
    case actions::ArgKind::Bare:
    case actions::ArgKind::Text: return arg.text;
    case actions::ArgKind::SlotVerbatim: return slot ? slot : "";
    case actions::ArgKind::LenientSwitch: return actions::LenientSwitch(slot) ? "true" : "false";
    case actions::ArgKind::StrictSwitch: return actions::StrictSwitch(slot) ? "true" : "false";
    case actions::ArgKind::End: break;
  }
  return "";
}

// These kinds are quoted and must be decoded before comparing; the others stand in the statement
// as they are.
bool IsLiteral(actions::ArgKind kind) {
  return kind == actions::ArgKind::Slot || kind == actions::ArgKind::SlotUrl ||
         kind == actions::ArgKind::Text;
}

// Reads a call of the row's function back, argument by argument, to the end of the statement.
void CheckCall(const actions::CommandRow& row, const std::string& text, const Slots& slots) {
  const std::string head = std::string(row.function) + "(";
  Require(text.compare(0, head.size(), head) == 0, "the statement does not start with the call");
  std::size_t at = head.size();
  for (int i = 0; i < actions::kMaxArgs && row.args[i].kind != actions::ArgKind::End; ++i) {
    // The bound is tested first, so a statement cut short fails the property instead of being read
    // past its end.
    if (i > 0) Require(at < text.size() && text[at++] == ',', "arguments not separated by a comma");
    const std::string expected = ExpectedValue(row.args[i], slots);
    if (IsLiteral(row.args[i].kind)) {
      std::string value;
      Require(jsliteral::Decode(text, at, value), "an argument literal does not parse");
      Require(value == expected, "an argument evaluates to other bytes");
    } else {
      Require(text.compare(at, expected.size(), expected) == 0, "a bare argument differs");
      at += expected.size();
    }
  }
  // The ")" must be the last character, so a value that broke out of its literal and added code is
  // caught here.
  Require(at + 1 == text.size() && text[at] == ')', "the statement goes on after the call");
}

void CheckCommand(int actionId, const Slots& slots) {
  const actions::CommandRow* row = actions::FindCommandRow(actionId);
  const std::optional<actions::Command> command = actions::BuildCommand(actionId, slots.pointers);
  // Checks both directions, so below this line a row also means that the command holds a value.
  Require(command.has_value() == (row != nullptr), "a command without a row, or a row without one");
  if (!row) return;
  if (row->function) {
    CheckCall(*row, command->text, slots);
  } else {
    // A row without a function has the script itself as its command, unquoted, given by its first
    // argument.
    Require(command->text == ExpectedValue(row->args[0], slots), "a script command changed its script");
  }
  // Zero stands for no result, so slot 0 can't name a result variable. A null slot gives no
  // variable, while an empty text gives one with an empty name.
  if (row->resultSlot > 0) {
    const char* name = slots.Text(row->resultSlot);
    Require(command->resultVariable.has_value() == (name != nullptr), "result variable lost or invented");
    if (name) Require(*command->resultVariable == name, "result variable renamed");
  } else {
    Require(!command->resultVariable.has_value(), "a result variable for an action without one");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The literal check takes the whole input, zero bytes and the id byte included, and runs for an
  // empty input too.
  CheckLiteralRoundTrip(bytes);
  if (size == 0) return 0;
  // Byte 0 gives id 1, and the remainder keeps the id from passing kMaxActionId. Ids without a row
  // are wanted as well: they must build no command.
  const int actionId = 1 + data[0] % catalogue::kMaxActionId;
  CheckCommand(actionId, Slots(bytes.substr(1)));
  return 0;
}
