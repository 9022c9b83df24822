/*
 * Turns a mapping folder into an absolute path, without checking that it exists.
 */
#include "mapping_folder.h"

#include <windows.h>

#include <cwctype>

namespace webview2_double {

std::wstring AbsoluteFolder(const std::wstring& folder) {
  const bool drivePath =
      folder.size() >= 3 && std::iswalpha(folder[0]) && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/');
  if (drivePath || folder.rfind(L"\\\\", 0) == 0) return folder;
  wchar_t path[32768];
  const DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
  const std::wstring program(path, length);
  // With the program at C:\app\test.exe, "web" becomes C:\app\web; the + 1 keeps the backslash.
  return program.substr(0, program.find_last_of(L'\\') + 1) + folder;
}

}  // namespace webview2_double
