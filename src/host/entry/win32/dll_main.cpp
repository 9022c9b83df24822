// The DLL entry of VeyraPlugin.nbp.
#include <windows.h>

#include "host/entry/library_entry.h"
#include "hostlink/host_context.h"

// `reserved` is non-null at detach when the process ends rather than the library being freed.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  hostlink::Host().module = module;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    host::OnProcessAttach(module);
  } else if (reason == DLL_PROCESS_DETACH) {
    host::OnProcessDetach(reserved != nullptr);
  }
  return TRUE;
}
