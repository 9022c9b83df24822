/*
 * Finds the browser runtimes recorded in the registry and loads their client library. For the
 * machine's hive and then the user's, the version folder is read, its version checked, and the
 * library's entry point looked up. Those that pass are listed in that order, so a machine-wide
 * runtime comes before a user's own. A listed runtime's library stays loaded.
 */
#include "browser/webview2/installed_runtime.h"

#include <windows.h>

#include "browser/webview2/runtime_version.h"

namespace webview2 {
namespace {

constexpr wchar_t kClientStateKey[] =
    L"SOFTWARE\\Microsoft\\EdgeUpdate\\ClientState\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
constexpr wchar_t kVersionFolderValue[] = L"EBWebView";
constexpr wchar_t kClientLibrary[] = L"\\EBWebView\\x86\\EmbeddedBrowserWebView.dll";

// %NAME% references of an expandable registry text replaced by their values; empty on failure.
std::wstring Expanded(const std::wstring& text) {
  // Without a buffer the call returns the length needed, terminator included.
  const DWORD length = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (length == 0) return L"";
  std::wstring expanded(length, L'\0');
  const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), length);
  // More than length means that a variable grew between the two calls and the text did not fit.
  if (written == 0 || written > length) return L"";
  expanded.resize(written - 1);  // without the terminator
  return expanded;
}

// The runtime's version folder as recorded under `root`, or empty.
std::wstring RegisteredFolder(HKEY root) {
  HKEY key = nullptr;
  // Asks for the 32-bit view of the registry, whatever the bitness of this process.
  if (RegOpenKeyExW(root, kClientStateKey, 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) return L"";
  std::wstring folder;
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, kVersionFolderValue, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && bytes > 0) {
    // One element more than the value fills: 10 bytes give 6 elements, so the terminator written
    // at index 5 below stays in range.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, kVersionFolderValue, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) ==
        ERROR_SUCCESS) {
      text[bytes / sizeof(wchar_t)] = L'\0';  // a stored text need not end in a terminator
      folder = type == REG_EXPAND_SZ ? Expanded(text.data()) : std::wstring(text.data());
    }
  }
  RegCloseKey(key);
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

CreateEnvironmentInternalFunction EntryOfFolder(const std::wstring& folder) {
  if (folder.empty() || !ServesTargetVersion(reinterpret_cast<const char16_t*>(folder.c_str()))) return nullptr;
  // The folder has lost its trailing backslashes by now, and kClientLibrary begins with one.
  const std::wstring library = folder + kClientLibrary;
  // This flag makes Windows look for the library's own dependencies in the library's folder rather
  // than the program's.
  HMODULE module = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) return nullptr;
  auto entry = reinterpret_cast<CreateEnvironmentInternalFunction>(
      reinterpret_cast<void*>(GetProcAddress(module, kCreateEnvironmentInternalExport)));
  // Unloaded just when the export is missing; otherwise the returned pointer leads into the
  // module, which has to stay.
  if (!entry) FreeLibrary(module);
  return entry;
}

}  // namespace

std::vector<InstalledRuntime> InstalledRuntimes() {
  std::vector<InstalledRuntime> runtimes;
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const std::wstring folder = RegisteredFolder(root);
    const std::u16string name(folder.begin(), folder.end());
    // Compares with a runtime already listed, so one folder recorded in both hives is not listed
    // twice.
    if (!runtimes.empty() && runtimes.front().folder == name) continue;  // both name one folder
    if (CreateEnvironmentInternalFunction entry = EntryOfFolder(folder)) runtimes.push_back({name, entry});
  }
  return runtimes;
}

}  // namespace webview2
