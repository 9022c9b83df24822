// Linux has no dialogs: editing keeps the slots, the About box ends at once with 0 and the
// editor ends at once without a path.
#include "dialogs/dialogs.h"

namespace dialogs {

void ShowParameterDialog(int, char**) {}

std::int32_t ShowAboutBox() { return 0; }

EditorResult RunCodeEditor(EditorMode, const char*) { return {}; }

void ReleaseDialogResources() {}

}  // namespace dialogs
