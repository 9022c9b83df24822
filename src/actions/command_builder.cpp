/*
 * Turns an action id and its slots into the text of one script statement. BuildCommand finds the
 * action's row, and the row's arguments are appended in order as quoted literals, bare text or
 * true/false. Slot texts first pass through SlotValue or a switch rule, so a null slot still
 * produces an argument. Nothing is run here and no state is kept between calls.
 */
#include "actions/command.h"

#include <cctype>

#include "actions/command_rows.h"
#include "actions/switch_rules.h"
#include "actions/text_literal.h"
#include "hostlink/host_string.h"
#include "scene/scene_api.h"

namespace actions {
namespace {

// A decimal number as the command rows write their defaults: "-9.82", "1000", "0.5".
bool IsNumberText(const char* text) {
  if (*text == '-') ++text;
  // A digit must be seen: "", "-" and "." hold none and are not numbers.
  bool digits = false;
  for (; *text; ++text) {
    if (*text >= '0' && *text <= '9') digits = true;
    else if (*text != '.') return false;
  }
  return digits;
}

// A colour as the command rows write their defaults: six hexadecimal digits, "ff0000".
bool IsColourText(const char* text) {
  int digits = 0;
  for (; *text; ++text, ++digits) {
    if (!std::isxdigit(static_cast<unsigned char>(*text))) return false;
  }
  return digits == 6;
}


}  // namespace

const char* SlotValue(const char* slotText, const char* fallback) {
  // With the default "0.5" an empty slot gives "0.5"; with the default "box", or no default, it
  // stays empty, because there the empty text may be meant.
  const bool emptiedField = slotText && *slotText == '\0' && fallback &&
                            (IsNumberText(fallback) || IsColourText(fallback));
  if (slotText && !emptiedField) return slotText;
  return fallback ? fallback : "";
}

namespace {

void AppendArg(std::string& out, const Arg& arg, char* const* slots) {
  switch (arg.kind) {
    case ArgKind::Slot: AppendTextLiteral(out, SlotValue(hostlink::SlotText(slots, arg.slot), arg.text)); break;
    case ArgKind::SlotUrl: AppendTextLiteral(out, scene::PathToUrl(SlotValue(hostlink::SlotText(slots, arg.slot)))); break;
    case ArgKind::Bare: out += arg.text; break;
    case ArgKind::Text: AppendTextLiteral(out, arg.text); break;
    case ArgKind::SlotVerbatim: out += SlotValue(hostlink::SlotText(slots, arg.slot)); break;
    case ArgKind::LenientSwitch: out += LenientSwitch(hostlink::SlotText(slots, arg.slot)) ? "true" : "false"; break;
    case ArgKind::StrictSwitch: out += StrictSwitch(hostlink::SlotText(slots, arg.slot)) ? "true" : "false"; break;
    case ArgKind::End: break;
  }
}

void AppendArgs(std::string& out, const CommandRow& row, const char* separator, char* const* slots) {
  // A row with kMaxArgs arguments has no End entry, so the index has to bound the loop as well.
  for (int i = 0; i < kMaxArgs && row.args[i].kind != ArgKind::End; ++i) {
    if (i > 0) out += separator;
    AppendArg(out, row.args[i], slots);
  }
}

}  // namespace

std::optional<Command> BuildCommand(int actionId, char* const* slots) {
  const CommandRow* row = FindCommandRow(actionId);
  if (!row) return std::nullopt;

  Command command;
  // A function "f" with a Slot holding a and a Bare 5 becomes f('a',5).
  if (row->function) {
    command.text = row->function;
    command.text += '(';
    AppendArgs(command.text, *row, ",", slots);
    command.text += ')';
  } else {
    AppendArgs(command.text, *row, "", slots);
  }
  if (row->resultSlot > 0) {
    // A null slot leaves resultVariable unset, while an empty text sets it to an empty name.
    if (const char* name = hostlink::SlotText(slots, row->resultSlot)) command.resultVariable = name;
  }
  return command;
}

}  // namespace actions
