// Loads a plug-in by path and finds its eight entry points by name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/calling_convention.h"

struct PluginExports {
  using AddAction = void(VEYRA_STDCALL*)(std::int32_t, const char*, const char*,
                                         const unsigned char*, std::int32_t, std::int32_t);
  using SetVariable = void(VEYRA_STDCALL*)(const char*, const char*);
  using InterfaceAccess = unsigned char(VEYRA_STDCALL*)(std::int32_t, char**);

  std::int32_t(VEYRA_STDCALL* initPlugIn)(std::uintptr_t, char**, char**, char**) = nullptr;
  void(VEYRA_STDCALL* registerPlugIn)(AddAction, std::int32_t, std::int32_t, SetVariable) = nullptr;
  void(VEYRA_STDCALL* registerInterfaceAccess)(InterfaceAccess) = nullptr;
  void(VEYRA_STDCALL* registerScriptProcessor)(std::int32_t) = nullptr;
  unsigned char(VEYRA_STDCALL* editAction)(std::int32_t, char**) = nullptr;
  unsigned char(VEYRA_STDCALL* execAction)(std::int32_t, char**) = nullptr;
  void(VEYRA_STDCALL* message)(std::int32_t, std::int32_t) = nullptr;
  std::int32_t(VEYRA_STDCALL* about)() = nullptr;
};

// Fills every entry point or names the first one missing in `error`.
bool LoadPlugin(const std::string& path, PluginExports* exports, std::string* error);
