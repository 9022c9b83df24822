#include "actions/command_rows.h"

#include "catalogue/categories.h"

namespace actions {
namespace {

using catalogue::ActionRecord;
using catalogue::Constant;
using catalogue::Effect;
using catalogue::Pass;

static_assert(catalogue::kMaxFields + catalogue::kMaxConstants <= kMaxArgs, "a row holds every argument");

// The argument a parameter becomes; End for the parameters the command does not pass.
constexpr Arg ArgOf(const catalogue::Parameter& parameter, int slot) {
  switch (parameter.pass) {
    case Pass::TextLiteral: return {ArgKind::Slot, slot, parameter.whenNull};
    case Pass::FileUrl: return {ArgKind::SlotUrl, slot, nullptr};
    case Pass::AsWritten: return {ArgKind::SlotVerbatim, slot, nullptr};
    case Pass::LenientSwitch: return {ArgKind::LenientSwitch, slot, nullptr};
    case Pass::StrictSwitch: return {ArgKind::StrictSwitch, slot, nullptr};
    default: return {ArgKind::End, 0, nullptr};
  }
}

constexpr Arg ArgOf(const Constant& constant) {
  switch (constant.form) {
    case Constant::Bare: return {ArgKind::Bare, 0, constant.text};
    case Constant::Quoted: return {ArgKind::Text, 0, constant.text};
    default: return {ArgKind::End, 0, nullptr};
  }
}

// The record's command: a call's parameters in slot order, then its constants; a fixed script's
// one constant; the author's code parameter. A scene operation, or a record without an effect,
// has no command: its row's id is 0, which no lookup finds.
constexpr CommandRow RowOf(const ActionRecord& record) {
  const Effect::Kind kind = record.effect.kind;
  const bool runs = kind == Effect::Call || kind == Effect::FixedScript || kind == Effect::AuthorCode;
  CommandRow row{runs ? record.id : 0, record.effect.text, 0, {}};
  int next = 0;
  for (int slot = 1; slot <= catalogue::ParameterCount(record); ++slot) {
    const catalogue::Parameter& parameter = record.parameters[slot - 1];
    if (parameter.pass == Pass::ResultVariable) row.resultSlot = slot;
    const Arg arg = kind == Effect::FixedScript ? Arg{} : ArgOf(parameter, slot);
    if (arg.kind != ArgKind::End) row.args[next++] = arg;
  }
  for (const Constant& constant : record.effect.constants) {
    const Arg arg = ArgOf(constant);
    if (arg.kind != ArgKind::End) row.args[next++] = arg;
  }
  return row;
}

constexpr auto kRows = catalogue::DeriveTable<CommandRow>(RowOf);

}  // namespace

const CommandRow* FindCommandRow(int actionId) { return kRows.Find(actionId); }

}  // namespace actions
