// The host's calling convention and the export marker.
#pragma once

#if defined(_WIN32)
#define VEYRA_STDCALL __stdcall
#define VEYRA_EXPORT
#else
#define VEYRA_STDCALL
#define VEYRA_EXPORT __attribute__((visibility("default")))
#endif
