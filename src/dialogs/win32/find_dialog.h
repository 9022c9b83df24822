// The editor's Find dialog.
#pragma once

#include <windows.h>

#include <string>

namespace dialogs {

// Shows the Find dialog over the editor with searchText in its box; on Find Next stores the
// box text (at most 255 characters) into searchText and returns true.
bool AskSearchText(HWND editor, std::wstring& searchText);

}  // namespace dialogs
