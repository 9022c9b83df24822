/*
 * Loads the loader DLL on demand and keeps its two exports in a function-local static, so later
 * calls answer from there. The path goes from this module's own folder to a full file name, and
 * falls back to the bare name when that gives nothing. The exports are kept as a pair or not at
 * all.
 */
#include "browser/webview2/loader_library.h"

#include <windows.h>

#include <string>

namespace webview2 {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

std::wstring FolderOfThisModule() {
  HMODULE self = nullptr;
  // The address of a function in this module selects the DLL it lives in, not the host's
  // executable. The reference count stays unchanged, so the handle must not be freed.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&FolderOfThisModule), &self)) {
    return L"";
  }
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so it counts as unknown and only the bare
  // name is tried.
  if (length == 0 || length >= MAX_PATH) return L"";
  const std::wstring file(path, length);
  const auto separator = file.find_last_of(L"\\/");
  return separator == std::wstring::npos ? L"" : file.substr(0, separator + 1);
}

HMODULE OpenLoaderLibrary() {
  const std::wstring folder = FolderOfThisModule();
  if (!folder.empty()) {
    const std::wstring beside = folder + Wide(kLoaderFileName);
    // With a full path, this flag makes the DLL's own dependencies resolve from its folder.
    if (HMODULE module = LoadLibraryExW(beside.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) return module;
  }
  return LoadLibraryW(Wide(kLoaderFileName));
}

template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

const LoaderExports* Loader() {
  static LoaderExports exports{};
  if (exports.getAvailableBrowserVersion && exports.createEnvironment) return &exports;
  HMODULE module = OpenLoaderLibrary();
  if (!module) return nullptr;
  exports.getAvailableBrowserVersion = Export<GetVersionFunction>(module, kGetVersionExport);
  exports.createEnvironment = Export<CreateEnvironmentFunction>(module, kCreateEnvironmentExport);
  if (exports.getAvailableBrowserVersion && exports.createEnvironment) return &exports;
  // Cleared before the library goes, so that no pointer into an unloaded module stays in the
  // static.
  exports = {};
  FreeLibrary(module);
  return nullptr;
}

}  // namespace webview2
