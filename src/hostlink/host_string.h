// Texts that cross the host boundary live in blocks of the shared process heap.
#pragma once

#include <string_view>

namespace hostlink {

// Stores text into a host slot: reallocates the slot's block when the heap knows it,
// otherwise allocates a new one (never freeing a foreign pointer). Null on failure.
void StoreHostString(char** slot, std::string_view text);

// The text of a slot, or nullptr when the slot or its pointer is null.
const char* SlotText(char* const* slots, int index);

}  // namespace hostlink
