/*
 * Copies texts into host slots as zero-terminated heap blocks and reads slot texts back without
 * copying.
 */
#include "hostlink/host_string.h"

#include <cstring>

#include "platform/platform.h"

namespace hostlink {

void StoreHostString(char** slot, std::string_view text) {
  // The extra byte is for the terminator, so an empty text still asks for 1 byte.
  const std::size_t bytes = text.size() + 1;
  void* block = nullptr;
  if (*slot && platform::HeapValidateBlock(*slot)) {
    block = platform::HeapReAllocZeroed(*slot, bytes);
  } else {
    block = platform::HeapAllocZeroed(bytes);
  }
  *slot = static_cast<char*>(block);
  if (block) {
    std::memcpy(block, text.data(), text.size());
    static_cast<char*>(block)[text.size()] = '\0';
  }
}

const char* SlotText(char* const* slots, int index) { return slots ? slots[index] : nullptr; }

}  // namespace hostlink
