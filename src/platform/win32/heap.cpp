// The process heap and the movable global blocks of the chooser requests.
#include <windows.h>

#include "platform/platform.h"

namespace platform {

void* HeapAllocZeroed(std::size_t bytes) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes); }

void* HeapReAllocZeroed(void* block, std::size_t bytes) {
  return HeapReAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, block, bytes);
}

bool HeapValidateBlock(const void* block) { return HeapValidate(GetProcessHeap(), 0, block) != FALSE; }

void HeapFreeBlock(void* block) { HeapFree(GetProcessHeap(), 0, block); }

void* GlobalAllocZeroed(std::size_t bytes) { return reinterpret_cast<void*>(GlobalAlloc(GPTR, bytes)); }

void GlobalFreeBlock(void* block) { GlobalFree(reinterpret_cast<HGLOBAL>(block)); }

}  // namespace platform
