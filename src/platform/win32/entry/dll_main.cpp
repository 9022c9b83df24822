// The DLL entry of VeyraPlugin.nbp.
#include <windows.h>

#include "host/entry/library_entry.h"
#include "host/host_context.h"

// The module handle is stored before OnProcessAttach, which can thus rely on it; thread notices
// are turned off because no branch handles them.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  Host().module = module;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    OnProcessAttach(module);
  } else if (reason == DLL_PROCESS_DETACH) {
    OnProcessDetach();
  }
  return TRUE;
}
