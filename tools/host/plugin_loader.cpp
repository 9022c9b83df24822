/*
 * Opens a plug-in library and resolves its entry points into a table of typed function pointers.
 * Thin wrappers give the Windows and the dlopen loaders the same three operations, so the loading
 * code itself has no platform branches. The library is not unloaded here, not even after a missing
 * entry point, so pointers already stored stay usable.
 */
#include "plugin_loader.h"

#if defined(_WIN32)
#include <windows.h>

#include <filesystem>
#else
#include <dlfcn.h>
#endif

namespace {

#if defined(_WIN32)
using Library = HMODULE;
// The path is UTF-8, as every text of veyra-host.
Library Open(const std::string& path) { return LoadLibraryW(std::filesystem::u8path(path).c_str()); }
void* Find(Library library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(library, name));
}
std::string LastError() { return "error " + std::to_string(GetLastError()); }
#else
using Library = void*;
// RTLD_NOW resolves the plug-in's undefined symbols at once, so a missing dependency fails here
// and not in the middle of a script; RTLD_LOCAL keeps its symbols out of later lookups by other
// libraries.
Library Open(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void* Find(Library library, const char* name) { return dlsym(library, name); }
std::string LastError() { return dlerror(); }
#endif

// Writes the slot only when the name is found. The cast takes its type from the slot and nothing
// checks it, so the declaration in PluginExports must match the plug-in's real signature.
template <typename Fn>
bool Bind(Library library, const char* name, Fn* slot, std::string* error) {
  void* address = Find(library, name);
  if (!address) {
    *error = std::string("entry point not found: ") + name;
    return false;
  }
  *slot = reinterpret_cast<Fn>(address);
  return true;
}

}  // namespace

bool LoadPlugin(const std::string& path, PluginExports* exports, std::string* error) {
  Library library = Open(path);
  if (!library) {
    *error = "cannot load " + path + ": " + LastError();
    return false;
  }
  // The chain stops at the first name not found, so error names that one; slots before it are
  // already filled and later ones keep their values.
  return Bind(library, "_nbInitPlugIn", &exports->initPlugIn, error) &&
         Bind(library, "_nbRegisterPlugIn", &exports->registerPlugIn, error) &&
         Bind(library, "_nbRegisterInterfaceAccess", &exports->registerInterfaceAccess, error) &&
         Bind(library, "_nbRegisterScriptProcessor", &exports->registerScriptProcessor, error) &&
         Bind(library, "_nbEditAction", &exports->editAction, error) &&
         Bind(library, "_nbExecAction", &exports->execAction, error) &&
         Bind(library, "_nbMessage", &exports->message, error) &&
         Bind(library, "_nbAbout", &exports->about, error);
}
