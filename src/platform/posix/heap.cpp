// A heap that remembers its live blocks, so that validation answers as HeapValidate does.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/platform.h"

namespace {

// `sizes` maps each live block's address to the size asked for, and every read or change of it
// happens under `lock`. A block is in the map exactly while it may be resized, validated or freed.
struct LiveBlocks {
  std::mutex lock;
  std::unordered_map<const void*, std::size_t> sizes;
};

LiveBlocks& Blocks() {
  static LiveBlocks* blocks = new LiveBlocks;  // outlives every static destructor
  return *blocks;
}

// calloc may answer null for zero bytes, so one byte is asked for instead and null only means that
// memory ran out.
void* AllocZeroed(std::size_t bytes) {
  return std::calloc(bytes == 0 ? 1 : bytes, 1);
}

}  // namespace

namespace platform {

void* HeapAllocZeroed(std::size_t bytes) {
  void* block = AllocZeroed(bytes);
  if (block) {
    std::lock_guard<std::mutex> guard(Blocks().lock);
    Blocks().sizes[block] = bytes;
  }
  return block;
}

// Growing from 16 to 64 bytes copies 16 and leaves 48 zero; shrinking copies only the new size. On
// failure the old block stays live and recorded.
void* HeapReAllocZeroed(void* block, std::size_t bytes) {
  std::lock_guard<std::mutex> guard(Blocks().lock);
  auto found = Blocks().sizes.find(block);
  if (found == Blocks().sizes.end()) return nullptr;
  void* grown = AllocZeroed(bytes);
  if (!grown) return nullptr;
  std::memcpy(grown, block, found->second < bytes ? found->second : bytes);
  std::free(block);
  // Erased before the insertion below, which may rehash the map and invalidate `found`.
  Blocks().sizes.erase(found);
  Blocks().sizes[grown] = bytes;
  return grown;
}

bool HeapValidateBlock(const void* block) {
  std::lock_guard<std::mutex> guard(Blocks().lock);
  return Blocks().sizes.count(block) != 0;
}

// An address that isn't recorded, null included, is ignored.
void HeapFreeBlock(void* block) {
  std::lock_guard<std::mutex> guard(Blocks().lock);
  if (Blocks().sizes.erase(block) != 0) std::free(block);
}

// These blocks are not recorded: HeapValidateBlock denies them and HeapFreeBlock ignores them, so
// they go back through GlobalFreeBlock.
void* GlobalAllocZeroed(std::size_t bytes) { return AllocZeroed(bytes); }

void GlobalFreeBlock(void* block) { std::free(block); }

}  // namespace platform
