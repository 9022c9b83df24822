// The DLL entry of VeyraPlugin.nbp.
#include <windows.h>

#include "host/entry/library_entry.h"
#include "hostlink/host_context.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  hostlink::Host().module = module;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    host::OnProcessAttach(module);
  } else if (reason == DLL_PROCESS_DETACH) {
    host::OnProcessDetach();
  }
  return TRUE;
}
