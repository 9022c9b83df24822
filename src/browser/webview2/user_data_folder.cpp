/*
 * Builds the folder path under the user's local application data and creates its two levels.
 */
#include "browser/webview2/user_data_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace webview2 {

std::u16string UserDataFolder() {
  wchar_t base[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, base)) ||
      base[0] == L'\0') {
    return std::u16string();
  }
  std::wstring folder = base;
  if (folder.back() != L'\\') folder += L'\\';
  folder += L"VeyraPlugin";
  // The parent comes first, since CreateDirectoryW makes one level only. The result is not
  // checked: the call also fails when the folder exists.
  CreateDirectoryW(folder.c_str(), nullptr);
  folder += L"\\WebView2";
  CreateDirectoryW(folder.c_str(), nullptr);
  return std::u16string(reinterpret_cast<const char16_t*>(folder.c_str()), folder.size());
}

}  // namespace webview2
