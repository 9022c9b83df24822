// The registration list, derived from the records: each category's header, then its actions.
#include "catalogue/categories.h"
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// Flattens the categories at compile time into one array, which Entries() exposes in registration
// order and FindAction() searches through an index by id.
constexpr std::size_t kEntryCount = kCategoryCount + kRecordCount;

constexpr Entry HeaderOf(const Category& category) { return Entry{0, category.caption, "", {kHeaderCode}, 0}; }

constexpr Entry EntryOf(const ActionRecord& record) {
  // Slot 0 is the rectangle, so a record with two parameters gets count 3, and six parameters fill
  // kMaxSlots exactly.
  Entry entry{record.id, record.name, record.hint, {kRectangle}, 1 + ParameterCount(record)};
  for (int slot = 1; slot < entry.count; ++slot) entry.typeCodes[slot] = record.parameters[slot - 1].type;
  return entry;
}

constexpr std::array<Entry, kEntryCount> BuildEntries() {
  std::array<Entry, kEntryCount> entries{};
  std::size_t i = 0;
  for (const Category& category : kCategories) {
    entries[i++] = HeaderOf(category);
    for (std::size_t k = 0; k < category.count; ++k) entries[i++] = EntryOf(category.actions[k]);
  }
  return entries;
}

// Headers keep their rows here, but their id 0 stays out of the index, so FindAction() cannot
// return one.
constexpr auto kEntries = IndexById(BuildEntries());

}  // namespace

const Entry* Entries() { return kEntries.rows.data(); }

std::size_t EntryCount() { return kEntryCount; }

const Entry* FindAction(int id) { return kEntries.Find(id); }

}  // namespace catalogue
