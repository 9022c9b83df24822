// One action as everything knows it: registration, dialog, command and reference. Each category's
// file under records/ holds its actions' records in registration order; categories.h lists the
// categories, and every table the code reads is derived from the records at compile time.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "catalogue/catalogue.h"

namespace catalogue {

// How the command passes a slot, or who else reads it.
enum class Pass : unsigned char {
  NotRead,         // read by nothing: a mistake unless the record says Ignored
  TextLiteral,     // the slot's text, or `whenNull` when the slot is null, as a text literal
  FileUrl,         // the slot's text (empty when null) through PathToUrl, as a text literal
  AsWritten,       // the slot's text (empty when null) written as it stands: the author's script
  LenientSwitch,   // true or false by the slot's word; a null slot is true
  StrictSwitch,    // true or false by the slot's word; a null slot is false
  ResultVariable,  // names the host variable that receives the command's value
  Ignored,         // offered by the dialog and read by nothing, on purpose
  ByOperation,     // read by the scene operation itself
};

struct Parameter {
  FieldSpec field;  // the dialog's label and default; a null label ends the parameters
  TypeCode type;
  Pass pass;
  const char* whenNull;  // TextLiteral: what a null slot becomes; nullptr: the empty text
  bool isNumber;         // its texts are numbers: the default and whenNull are checked as such
};

// A text; some are registered with the number code (kNumber) although their values are texts.
constexpr Parameter Text(const char* label, const char* defaultText, const char* whenNull = nullptr,
                         TypeCode type = kText) {
  return {{label, defaultText}, type, Pass::TextLiteral, whenNull, false};
}
constexpr Parameter Number(const char* label, const char* defaultText, const char* whenNull = nullptr) {
  return {{label, defaultText}, kNumber, Pass::TextLiteral, whenNull, true};
}
constexpr Parameter File(const char* label, const char* defaultText, FileKind file, TypeCode type = kText) {
  return {{label, defaultText, file}, type, Pass::FileUrl, nullptr, false};
}
constexpr Parameter Code(const char* label, const char* defaultText) {
  return {{label, defaultText}, kText, Pass::AsWritten, nullptr, false};
}
constexpr Parameter LenientSwitch(const char* label, const char* defaultText) {
  return {{label, defaultText}, kText, Pass::LenientSwitch, nullptr, false};
}
constexpr Parameter StrictSwitch(const char* label, const char* defaultText) {
  return {{label, defaultText}, kText, Pass::StrictSwitch, nullptr, false};
}
constexpr Parameter Result(const char* label, const char* defaultText, TypeCode type = kResultVariable) {
  return {{label, defaultText}, type, Pass::ResultVariable, nullptr, false};
}
constexpr Parameter Ignored(const char* label, const char* defaultText, TypeCode type) {
  return {{label, defaultText}, type, Pass::Ignored, nullptr, false};
}
constexpr Parameter ForOperation(const char* label, const char* defaultText,
                                 FileKind file = FileKind::None) {
  return {{label, defaultText, file}, kText, Pass::ByOperation, nullptr, false};
}

// An argument the command adds after the parameters.
struct Constant {
  enum Form : unsigned char { None, Bare, Quoted } form;
  const char* text;
};
constexpr Constant Bare(const char* text) { return {Constant::Bare, text}; }      // as it stands
constexpr Constant Quoted(const char* text) { return {Constant::Quoted, text}; }  // a text literal
inline constexpr Constant kZero = Bare("0");

// The scene operations: work on the scene itself instead of a command run in it.
enum class Operation : unsigned char { CreateScene, DeleteScene, LoadHtml, LoadScript, EditHtml, EditScript };

inline constexpr int kMaxConstants = 3;

struct Effect {
  enum Kind : unsigned char {
    None,         // no effect given: a mistake
    Call,         // `text(parameters..., constants...)`
    FixedScript,  // the one constant is the whole script; it reads no parameter
    AuthorCode,   // the AsWritten parameter is the whole script
    SceneWork,    // `operation`
  } kind;
  const char* text;
  Constant constants[kMaxConstants];
  Operation operation;
};

constexpr Effect Calls(const char* function, std::initializer_list<Constant> constants = {}) {
  if (constants.size() > kMaxConstants) throw std::length_error("too many constant arguments");
  Effect effect{Effect::Call, function, {}, {}};
  int i = 0;
  for (const Constant& constant : constants) effect.constants[i++] = constant;
  return effect;
}
constexpr Effect Runs(const char* script) { return {Effect::FixedScript, nullptr, {Bare(script)}, {}}; }
constexpr Effect RunsCode() { return {Effect::AuthorCode, nullptr, {}, {}}; }
constexpr Effect Operates(Operation operation) { return {Effect::SceneWork, nullptr, {}, operation}; }

enum class Picture : bool { None, Drawn };

// What the action really does where its help text, hint or label says otherwise or says nothing,
// and the test that shows it: "tests/page/<file>.test.mjs: <test name>" or
// "tests/e2e/actions/<file>.vhs: <a line of the script>".
struct Remark {
  const char* text;  // nullptr ends the remarks
  const char* check;
};

inline constexpr int kMaxRemarks = 4;

// What the reference says beyond the rest: lines of `before` and `after` are "\n"-separated, and
// every example runs in a scene over Rectangle1 with the publication's files under [PubDir]models/.
struct Notes {
  const char* returns;   // the result variable's text; "" for an action without a result
  const char* messages;  // the scene messages it may post; "" for none
  const char* before;    // lines the example needs first (objects it acts on)
  const char* example;   // the example line; nullptr: the record has no notes
  const char* after;     // lines that let the example finish before its picture is taken
  Picture picture;       // Drawn: the example changes what is drawn, and the reference shows it
  Remark remarks[kMaxRemarks] = {};
};

// Whether a Number's text is a decimal number: a sign, digits with an optional fraction, and an
// optional exponent.
constexpr bool IsDecimalNumber(const char* text) {
  if (*text == '-' || *text == '+') ++text;
  int digits = 0;
  for (; *text >= '0' && *text <= '9'; ++text) ++digits;
  if (*text == '.') {
    for (++text; *text >= '0' && *text <= '9'; ++text) ++digits;
  }
  if (digits == 0) return false;
  if (*text == 'e' || *text == 'E') {
    ++text;
    if (*text == '-' || *text == '+') ++text;
    if (*text < '0' || *text > '9') return false;
    while (*text >= '0' && *text <= '9') ++text;
  }
  return *text == '\0';
}

constexpr bool SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr bool IsSwitchWord(const char* text) {
  for (const char* word : {"True", "true", "False", "false", "1", "0"})
    if (SameText(text, word)) return true;
  return false;
}

// A host variable's name in its brackets: "[Position]".
constexpr bool IsVariableName(const char* text) {
  if (*text != '[' || text[1] == ']') return false;
  for (++text; *text && *text != ']'; ++text) {
  }
  return *text == ']' && text[1] == '\0';
}

// Refuses, while the record is compiled, a parameter whose dialog default or null value is no
// value of its kind: the compiler's message shows the record's constructor call, which names the
// action, and the throw below, which names the fault.
constexpr void CheckParameter(const Parameter& parameter) {
  const char* texts[] = {parameter.field.defaultText, parameter.whenNull};
  for (const char* text : texts) {
    if (!text) continue;
    if (parameter.isNumber && !IsDecimalNumber(text))
      throw std::invalid_argument(
          "a Number parameter's default is not a number (a text the host is told is a number: Text(..., kNumber))");
    if ((parameter.pass == Pass::LenientSwitch || parameter.pass == Pass::StrictSwitch) && !IsSwitchWord(text))
      throw std::invalid_argument("a switch's default is none of True, False, 1, 0");
    if (parameter.pass == Pass::ResultVariable && !IsVariableName(text))
      throw std::invalid_argument("a Result's default is not a variable name in brackets");
  }
}

struct ActionRecord {
  int id;
  const char* name;
  const char* hint;
  const char* displayName;
  const char* helpText;
  Parameter parameters[kMaxFields];  // slot k is parameters[k - 1]
  Effect effect;
  Notes notes;

  // A record that breaks a rule of its own does not compile; see CheckParameter.
  constexpr ActionRecord(int id, const char* name, const char* hint, const char* displayName, const char* helpText,
                         std::initializer_list<Parameter> parameters, Effect effect, Notes notes)
      : id(id),
        name(name),
        hint(hint),
        displayName(displayName),
        helpText(helpText),
        parameters{},
        effect(effect),
        notes(notes) {
    if (id < 1 || id > kMaxActionId)
      throw std::out_of_range("the action's id is outside 1..kMaxActionId (catalogue.h)");
    if (parameters.size() > kMaxFields) throw std::length_error("the action has more than six parameters");
    int slot = 0;
    for (const Parameter& parameter : parameters) {
      CheckParameter(parameter);
      this->parameters[slot++] = parameter;
    }
  }
};

constexpr int ParameterCount(const ActionRecord& record) {
  int count = 0;
  while (count < kMaxFields && record.parameters[count].field.label) ++count;
  return count;
}

struct Category {
  const char* caption;  // "Veyra - " and the category's name
  const ActionRecord* actions;
  std::size_t count;

  template <std::size_t N>
  constexpr Category(const char* caption, const ActionRecord (&records)[N])
      : caption(caption), actions(records), count(N) {}
};

namespace ids {}  // namespace ids
namespace records {
using namespace ids;
}

}  // namespace catalogue
