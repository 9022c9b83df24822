/*
 * Converts text in two passes, one to measure and one to fill, and asks Wine for the Unix form of
 * a path.
 */
#include "wide_text.h"

#include <windows.h>

namespace relay_client {

std::string Utf8(const std::wstring& text) {
  // An explicit length keeps embedded nulls and adds no terminator; for empty text both calls
  // yield 0 and the result is empty.
  const int size = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::wstring Wide(const std::string& utf8) {
  const int size = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), units);
  return out;
}

std::string UnixPath(const std::wstring& windowsPath) {
  using UnixName = char*(__cdecl*)(const wchar_t*);
  // Looked up at run time because only Wine exports it; elsewhere the result is empty.
  static const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return "";
  char* path = unixName(windowsPath.c_str());
  if (!path) return "";
  std::string out(path);
  // Wine allocates the name on the process heap and leaves freeing it to the caller.
  HeapFree(GetProcessHeap(), 0, path);
  return out;
}

}  // namespace relay_client
