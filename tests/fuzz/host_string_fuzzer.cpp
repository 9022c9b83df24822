// StoreHostString under any sequence of slot states: null, a block of the heap, a pointer the
// heap does not know, a block the host freed. After every store the slot holds a live heap
// block with exactly the text and its terminator, and a foreign buffer is neither written nor
// freed (AddressSanitizer reports a free of it, or of a block twice).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hostlink/host_string.h"
#include "platform/platform.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

enum Op : std::uint8_t { kStore, kForeign, kNull, kHostFrees, kOpCount };

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at < size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input{data, size};
  char foreign[32];
  std::memset(foreign, 'F', sizeof foreign);
  char* slot = nullptr;
  bool slotHoldsOurBlock = false;  // the slot's pointer came from hostlink::StoreHostString and is live

  auto dropSlotBlock = [&] {
    if (slotHoldsOurBlock) platform::HeapFreeBlock(slot);
    slotHoldsOurBlock = false;
  };

  while (input.More()) {
    switch (input.Byte() % kOpCount) {
      case kStore: {
        // Length: one byte, scaled so that some texts outgrow a small block and some shrink it.
        const std::size_t length = std::size_t(input.Byte()) * (input.Byte() % 4 + 1);
        std::string text;
        while (text.size() < length && input.More()) text += static_cast<char>(input.Byte());
        hostlink::StoreHostString(&slot, text);
        Require(slot != nullptr, "no block for a small text");
        Require(slot != foreign, "the foreign pointer was reused");
        Require(platform::HeapValidateBlock(slot), "the slot holds no heap block");
        Require(std::memcmp(slot, text.data(), text.size()) == 0 && slot[text.size()] == '\0',
                "the block does not hold the text and its terminator");
        slotHoldsOurBlock = true;
        break;
      }
      case kForeign:
        dropSlotBlock();
        slot = foreign;
        break;
      case kNull:
        dropSlotBlock();
        slot = nullptr;
        break;
      case kHostFrees:
        // The host frees the block but leaves the stale pointer in the slot.
        dropSlotBlock();
        break;
    }
  }
  dropSlotBlock();
  for (char c : foreign) Require(c == 'F', "the foreign buffer was written");
  return 0;
}
