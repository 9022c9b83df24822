// The code editor's keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+F, F3 and Ctrl+A as commands of the
// editor window, Tab typed into the text area, and the status line following the caret.
#pragma once

#include <windows.h>

namespace dialogs {

// From now on the keys pressed in the editor or its controls are its commands, until
// StopEditorKeys. One editor at a time.
void StartEditorKeys(HWND editor);
void StopEditorKeys();

// Calls refresh(parent) after each key, click or drag in the text area.
void FollowCaret(HWND textArea, void (*refresh)(HWND));

}  // namespace dialogs
