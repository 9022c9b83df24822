/*
 * Builds a table of notes from the catalogue's records at compile time and looks them up by id; a
 * null example means no notes.
 */
#include "action_notes.h"

#include "catalogue/categories.h"

namespace reference {
namespace {

struct NoteRow {
  int id;  // 0 for a record without notes
  ActionNote notes;
};

constexpr auto kNotes = catalogue::DeriveTable<NoteRow>([](const catalogue::ActionRecord& record) {
  return NoteRow{record.notes.example ? record.id : 0, record.notes};
});

}  // namespace

const ActionNote* FindNote(int id) {
  const NoteRow* row = kNotes.Find(id);
  return row ? &row->notes : nullptr;
}

}  // namespace reference
