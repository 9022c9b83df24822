// The design-time dialogs. On Linux there are no dialogs: editing changes nothing,
// the About box returns 0 and the editor ends at once without a path.
#pragma once

#include <cstdint>

namespace dialogs {

// Parameter dialog for one action, modal; on OK slots 0 to 6 are rewritten.
void ShowParameterDialog(int actionId, char** slots);

// About box, modal; its end code.
std::int32_t ShowAboutBox();

enum class EditorMode { Html, JavaScript };
// Code editor, modal. On Run, pathOut (260 bytes) holds the saved file and *run is true.
void RunCodeEditor(EditorMode mode, const char* sceneName, char pathOut[260], bool* run);

// Deletes fonts and brushes at unload.
void ReleaseDialogResources();

}  // namespace dialogs
