// Load and unload of VeyraPlugin.so, the counterpart of DllMain.
#include <dlfcn.h>

#include "host/entry/library_entry.h"

namespace {

__attribute__((constructor)) void LibraryAttach() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&LibraryAttach), &info);
  host::OnProcessAttach(info.dli_fbase);
}

// Run at dlclose and at exit alike; the Chromium backend's objects are ours, safe to release.
__attribute__((destructor)) void LibraryDetach() { host::OnProcessDetach(false); }

}  // namespace
