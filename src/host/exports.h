// The eight entry points the host finds by name.
#pragma once

#include <cstdint>

#include "hostlink/host_context.h"
#include "platform/calling_convention.h"

extern "C" {
// Returns 1 when the common controls were registered, and 0 when they were not or when something
// threw. A null text slot is skipped.
VEYRA_EXPORT std::int32_t VEYRA_STDCALL _nbInitPlugIn(platform::Window mainWindow, char** title,
                                                      char** publisher, char** hint);
// Both callbacks are stored before the catalogue goes out, because the registration reads
// addAction back from the host context.
VEYRA_EXPORT void VEYRA_STDCALL _nbRegisterPlugIn(hostlink::HostAddActionFn addAction, std::int32_t unused1,
                                                  std::int32_t unused2,
                                                  hostlink::HostSetVariableFn setVariable);
VEYRA_EXPORT void VEYRA_STDCALL _nbRegisterInterfaceAccess(hostlink::HostInterfaceAccessFn access);
VEYRA_EXPORT void VEYRA_STDCALL _nbRegisterScriptProcessor(std::int32_t unused);
VEYRA_EXPORT unsigned char VEYRA_STDCALL _nbEditAction(std::int32_t id, char** slots);
VEYRA_EXPORT unsigned char VEYRA_STDCALL _nbExecAction(std::int32_t id, char** slots);
// Codes 1 and 2 raise the shutdown flag; any other code changes nothing.
VEYRA_EXPORT void VEYRA_STDCALL _nbMessage(std::int32_t code, std::int32_t unused);
VEYRA_EXPORT std::int32_t VEYRA_STDCALL _nbAbout();
}
