/*
 * Shows the system's open or save dialog and returns the picked path as a wide string. Both public
 * functions go through Ask, which fills one OPENFILENAMEW request; they differ in flags, default
 * extension and the system call it ends in.
 */
#include "dialogs/win32/file_dialogs.h"

#include <commdlg.h>

#include <string>
#include <vector>

namespace dialogs {
namespace {

std::wstring Ask(HWND owner, std::string_view filter, DWORD maxChars, const wchar_t* extension, DWORD flags,
                 bool forSaving) {
  // The range constructor keeps null characters inside the filter, which separate its parts;
  // c_str() adds the closing one.
  const std::wstring wideFilter(filter.begin(), filter.end());  // ASCII
  std::vector<wchar_t> fileName(maxChars, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = wideFilter.c_str();
  request.lpstrFile = fileName.data();
  request.nMaxFile = maxChars;
  request.lpstrDefExt = extension;
  request.Flags = flags;
  const BOOL chosen = forSaving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
  // A failed call, for instance a path too long for maxChars, gives the same empty string as a
  // cancel.
  return chosen ? std::wstring(fileName.data()) : std::wstring();
}

}  // namespace

std::wstring AskFileToOpen(HWND owner, std::string_view filter, DWORD maxChars, DWORD extraFlags) {
  return Ask(owner, filter, maxChars, nullptr, OFN_FILEMUSTEXIST | extraFlags, false);
}

std::wstring AskFileToSave(HWND owner, std::string_view filter, DWORD maxChars, const char* defaultExtension) {
  const std::string ascii(defaultExtension);
  const std::wstring extension(ascii.begin(), ascii.end());
  return Ask(owner, filter, maxChars, extension.c_str(), OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, true);
}

}  // namespace dialogs
