// An action turned into the one statement its scene runs.
#pragma once

#include <optional>
#include <string>

namespace actions {

struct Command {
  std::string text;                           // the statement, UTF-8, of any length
  std::optional<std::string> resultVariable;  // host variable receiving its value, as written
};

// What a slot passes: its text; for a null slot the fallback, or the empty text when there is
// none. An emptied number or colour field (the dialog stores "") takes its default too; other
// empty texts are values.
const char* SlotValue(const char* slotText, const char* fallback = nullptr);

// The command of an action that runs a script; nullopt for the scene operations and for ids
// without a command. Slots may be null; `slots` itself holds at least seven entries.
std::optional<Command> BuildCommand(int actionId, char* const* slots);

}  // namespace actions
