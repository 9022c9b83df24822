/*
 * Replaces a file as a whole: the target is compared first, then a full copy is written under a
 * fresh name beside it and renamed over it. WriteFileSafely runs the helpers in that order and
 * asks FileHolds again when the rename fails. Each helper closes the file it opened before
 * returning, so no handle of this code is open during the rename.
 */
#include "scene/safe_write.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/platform.h"

namespace scene {
namespace {

constexpr std::uint32_t kCompareChunk = 64 * 1024;
constexpr int kNameAttempts = 16;

bool FileHolds(const std::u16string& folder, const std::u16string& path, std::string_view bytes) {
  const platform::File file = platform::OpenOwnFileForReading(folder, path);
  if (file == platform::kNoFile) return false;
  std::uint64_t size = 0;
  // Unequal sizes settle it without a read; empty bytes match an empty file, as the loop never
  // runs.
  bool same = platform::FileSize(file, &size) && size == bytes.size();
  std::string chunk(kCompareChunk, '\0');
  for (std::size_t at = 0; same && at < bytes.size();) {
    const std::uint32_t want = static_cast<std::uint32_t>(std::min<std::size_t>(kCompareChunk, bytes.size() - at));
    std::uint32_t got = 0;
    // A short read counts as a difference. For 100000 bytes the reads are 65536, then 34464.
    same = platform::ReadFileBytes(file, chunk.data(), want, &got) && got == want &&
           bytes.compare(at, want, chunk.data(), want) == 0;
    at += want;
  }
  platform::CloseFile(file);
  return same;
}

// A name beside `path` that no other writer, in this process or another, is likely to pick.
std::u16string NewFileNameBeside(const std::u16string& path) {
  static std::uint64_t counter = 0;
  const std::uint64_t ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The counter keeps two names from the same clock tick apart within a process.
  std::uint64_t mix = ticks ^ (reinterpret_cast<std::uintptr_t>(&counter) << 16) ^ (++counter * 0x9E3779B97F4A7C15ull);
  std::u16string name = path + u".new-";
  for (int digit = 0; digit < 16; ++digit, mix >>= 4) name += u"0123456789abcdef"[mix & 0xF];
  return name;
}

bool WriteNewFile(const std::u16string& folder, const std::u16string& path, std::string_view bytes) {
  const platform::File file = platform::CreateNewFile(folder, path);
  if (file == platform::kNoFile) return false;
  bool written = true;
  for (std::size_t at = 0; written && at < bytes.size(); at += kCompareChunk) {
    const std::size_t part = std::min<std::size_t>(kCompareChunk, bytes.size() - at);
    written = platform::WriteFileBytes(file, bytes.data() + at, static_cast<std::uint32_t>(part));
  }
  platform::CloseFile(file);
  // Removed only after closing, since Windows may refuse to delete an open file.
  if (!written) platform::RemoveFile(folder, path);
  return written;
}

}  // namespace

bool WriteFileSafely(const std::u16string& folder, const std::u16string& path, std::string_view bytes) {
  if (FileHolds(folder, path, bytes)) return true;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::u16string fresh = NewFileNameBeside(path);
    // A failed create or write is retried under a new name, up to 16 tries in all; a failed rename
    // is not.
    if (!WriteNewFile(folder, fresh, bytes)) continue;
    if (platform::RenameOver(folder, fresh, path)) return true;
    platform::RemoveFile(folder, fresh);
    // Another writer may have put the same bytes there meanwhile (a reader holding the file
    // open keeps it from being replaced on Windows).
    return FileHolds(folder, path, bytes);
  }
  return false;
}

}  // namespace scene
