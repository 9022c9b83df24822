// Display names and help texts, the words the parameter dialog shows for each action.
#include "catalogue/categories.h"
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// Maps an action id to the two strings shown for it, a short name and a longer explanation. The
// strings sit in the constant table kTexts, and kTextIndex, computed by the compiler from that
// table, gives the position of each id. DisplayNameOf and HelpTextOf each do their own lookup
// through the pair and share nothing that changes, so they can be called in either order or alone.
// Ids without a row get fallback strings from both. The index belongs to this table only, so the
// row order need not match that of other tables keyed by the same ids.
struct TextRow {
  // The lookup key, which BuildIdIndex reads under exactly this name. A repeated id or one outside
  // 1..kMaxActionId stops the build, but a forgotten one does not: that action simply shows the
  // fallback texts. BuildIdIndex checks one table at a time, so a new action needs its row here as
  // well as one in the dialog field table, and nothing compares the two lists.
  int id;
  // Comes before helpText in the braces of each row. Both members have the same type, so swapping
  // the two strings compiles without complaint and shows the long text as the name. The comma
  // between them matters too: without it the compiler joins the two literals into one long
  // displayName and leaves helpText null, and the lookup would still find the row, so no fallback
  // would step in.
  const char* displayName;
  // Long texts are split into adjacent literals that the compiler joins with nothing in between,
  // so each piece needs its own trailing space: "Width/Height/Depth are " followed by "size in
  // scene units" reads correctly only because of it. Some texts quote values that the dialog field
  // table holds separately. For example, the kCameraPosition text says (0,3,6) and the field
  // defaults are 0, 3 and 6; when one of them changes, the other has to be edited by hand.
  const char* helpText;
};

constexpr auto kTexts = DeriveTable<TextRow>([](const ActionRecord& record) {
  return TextRow{record.id, record.displayName, record.helpText};
});

}  // namespace

const char* DisplayNameOf(int id) {
  const TextRow* row = kTexts.Find(id);
  return row ? row->displayName : kFallbackDisplayName;
}

const char* HelpTextOf(int id) {
  const TextRow* row = kTexts.Find(id);
  return row ? row->helpText : kFallbackHelpText;
}

}  // namespace catalogue
