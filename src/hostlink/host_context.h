// What the host hands over, kept for the life of the library.
#pragma once

#include <cstdint>

#include "platform/calling_convention.h"
#include "platform/platform.h"

namespace hostlink {

using HostAddActionFn = void(VEYRA_STDCALL*)(std::int32_t id, const char* name, const char* hint,
                                             const unsigned char* typeCodes, std::int32_t count,
                                             std::int32_t countAgain);
using HostSetVariableFn = void(VEYRA_STDCALL*)(const char* name, const char* value);
using HostInterfaceAccessFn = unsigned char(VEYRA_STDCALL*)(std::int32_t code, char** buffer);

struct HostContext {
  platform::Window mainWindow = 0;
  void* module = nullptr;
  HostAddActionFn addAction = nullptr;
  HostSetVariableFn setVariable = nullptr;
  HostInterfaceAccessFn interfaceAccess = nullptr;
  bool shutdown = false;  // set by notifications 1 and 2 and at unload; never cleared
};

HostContext& Host();

// Writes a host variable when the host has handed over HostSetVariable.
void SetHostVariable(const char* name, const char* value);

}  // namespace hostlink
