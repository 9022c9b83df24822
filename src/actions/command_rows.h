// The command rows: for each action that runs a script in its scene, the page function it
// calls (or the script it runs), its arguments in order and the slot naming its result variable.
#pragma once

namespace actions {

enum class ArgKind : unsigned char {
  End,            // no further arguments
  Slot,           // the slot's text, or `text` when the slot is null, as a text literal
  SlotUrl,        // the slot's text (empty when null) through PathToUrl, as a text literal
  Bare,           // `text` written as it stands: a number, or a whole fixed script
  Text,           // `text` as a text literal
  SlotVerbatim,   // the slot's text (empty when null) written as it stands
  LenientSwitch,  // true or false of the slot by the lenient rule
  StrictSwitch,   // true or false of the slot by the strict rule
};

struct Arg {
  ArgKind kind;
  int slot;          // for the slot kinds
  const char* text;  // default of a Slot (nullptr: the empty text), or the constant
};

constexpr int kMaxArgs = 9;

struct CommandRow {
  int id;
  const char* function;  // page function called with the arguments; nullptr: the one argument
                         // is the whole script
  int resultSlot;        // slot naming the result variable; 0 for none
  Arg args[kMaxArgs];    // in order, up to the first End
};

// The row of an action, or nullptr (scene operations, unassigned ids).
const CommandRow* FindCommandRow(int actionId);

}  // namespace actions
