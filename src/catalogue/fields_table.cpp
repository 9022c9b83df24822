// The parameter dialog's rows after the Rectangle Object row: label and default per slot.
#include "catalogue/categories.h"
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// Holds one dialog row set per action and answers lookups by action id. While the program is being
// compiled, Row turns each braced list into a fixed-size FieldRow, the rows form kFieldRows, and
// BuildIdIndex records in kFieldIndex where each id sits. At run time FieldsOf only reads these
// two constants, so there is no set-up call and no shared state that changes. The index stores
// positions, so rows can be reordered or inserted freely: the next build recomputes it. An id left
// out of the table still builds, and FieldsOf then reports no fields.
struct FieldRow {
  // BuildIdIndex reads this member by name, so renaming it breaks the index. It must lie in
  // 1..kMaxActionId and occur once in kFieldRows. A row given 0 would compile but be skipped by
  // the index, leaving its fields out of reach.
  int id;
  // Slots are filled from the front in dialog order, and the position is the slot number: for
  // kSetPosition the object name is 0, X is 1, Y is 2 and Z is 3. Reordering the pairs of a row
  // therefore moves values to other slots. The array has a fixed size so that the whole table can
  // be a compile-time constant without allocation.
  FieldSpec fields[kMaxFields];
  // Number of leading slots in use, from 0 to kMaxFields. It has to be stored because an empty
  // default does not mark the end: kLoadOBJ has "" for its MTL path in slot 2 and still uses slot
  // 3 for the scale, so its count is 4. Slots from count onwards hold nothing meaningful.
  int count;
};

constexpr auto kFieldRows = DeriveTable<FieldRow>([](const ActionRecord& record) {
  FieldRow row{record.id, {}, ParameterCount(record)};
  for (int k = 0; k < row.count; ++k) row.fields[k] = record.parameters[k].field;
  return row;
});

}  // namespace

Fields FieldsOf(int id) {
  const FieldRow* row = kFieldRows.Find(id);
  return row ? Fields{row->fields, row->count} : Fields{nullptr, 0};
}

}  // namespace catalogue
