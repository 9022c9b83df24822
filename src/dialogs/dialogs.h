// The design-time dialogs. On Linux there are no dialogs: editing changes nothing,
// the About box returns 0 and the editor ends at once without a path.
#pragma once

#include <cstdint>
#include <string>

namespace dialogs {

// Parameter dialog for one action, modal; on OK slots 0 to 6 are rewritten.
void ShowParameterDialog(int actionId, char** slots);

// About box, modal; its end code.
std::int32_t ShowAboutBox();

enum class EditorMode { Html, JavaScript };
// Code editor, modal. After Run: the saved file's path (UTF-8) and run true; otherwise
// an empty path and false.
struct EditorResult {
  std::string path;
  bool run = false;
};
EditorResult RunCodeEditor(EditorMode mode, const char* sceneName);

// Deletes fonts and brushes at unload.
void ReleaseDialogResources();

}  // namespace dialogs
