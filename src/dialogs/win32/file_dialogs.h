// The system's open and save dialogs over a filter of file_filters.h.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace dialogs {

// The chosen file's path of at most maxChars - 1 characters, or empty when cancelled. Open
// asks for an existing file; Save adds the default extension (without the dot) and asks
// before overwriting.
std::wstring AskFileToOpen(HWND owner, std::string_view filter, DWORD maxChars, DWORD extraFlags = 0);
std::wstring AskFileToSave(HWND owner, std::string_view filter, DWORD maxChars, const char* defaultExtension);

}  // namespace dialogs
