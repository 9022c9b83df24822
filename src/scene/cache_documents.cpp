/*
 * Stores a scene's HTML as a cache file named after a hash of its bytes, and removes files that no
 * slot shows any longer. Shown() holds the file name of each slot and decides what may be deleted.
 * Equal documents get the same name, so several slots can share one file, and it goes only when
 * the last of them lets go. DeployDocument writes the file, releases the slot's old one, records
 * the new name and only then trims the folder, so the new file is spared.
 */
#include "scene/cache_documents.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/utf.h"
#include "platform/platform.h"
#include "scene/page_deploy.h"
#include "scene/registry.h"
#include "scene/safe_write.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char16_t kPrefix[] = u"document-";
constexpr char16_t kSuffix[] = u".html";

// The document file each slot's scene shows; empty for none.
std::array<std::u16string, kSceneSlotCount>& Shown() {
  static auto* shown = new std::array<std::u16string, kSceneSlotCount>;  // used at unload too
  return *shown;
}

// An empty name would match any unused slot, so callers pass only non-empty ones.
bool IsShown(const std::u16string& name) { return std::find(Shown().begin(), Shown().end(), name) != Shown().end(); }

// At least one character must stand between prefix and suffix. Other files in the folder are thus
// neither counted nor removed.
bool IsDocumentName(const std::u16string& name) {
  const std::u16string prefix = kPrefix;
  const std::u16string suffix = kSuffix;
  return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::u16string NameOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  std::u16string name = kPrefix;
  // Takes four bits at a time from the top, keeping leading zeros, so each name has 16 hex digits.
  for (int shift = 60; shift >= 0; shift -= 4) name += u"0123456789abcdef"[(hash >> shift) & 0xF];
  return name + kSuffix;
}

// Removes the oldest documents beyond the cap, never one that a scene of this process shows.
void CapDocuments(const std::u16string& parent) {
  std::vector<platform::OwnFile> files = platform::ListOwnFiles(parent, CachePath(u""));
  files.erase(std::remove_if(files.begin(), files.end(),
                             [](const platform::OwnFile& file) { return !IsDocumentName(file.name); }),
              files.end());
  if (files.size() <= kMaxCachedDocuments) return;
  std::sort(files.begin(), files.end(),
            [](const platform::OwnFile& a, const platform::OwnFile& b) { return a.modified < b.modified; });
  // With 35 files, the three oldest that are not shown go. A shown file is skipped and still
  // counts, so the folder can stay above the cap when too many are in use.
  std::size_t left = files.size();
  for (const platform::OwnFile& file : files) {
    if (left <= kMaxCachedDocuments) break;
    if (IsShown(file.name)) continue;
    platform::RemoveFile(parent, CachePath(file.name));
    --left;
  }
}

}  // namespace

std::u16string DeployDocument(int index, std::string_view html) {
  if (index < 0 || index >= kSceneSlotCount) return {};
  const std::u16string parent = CacheParent();
  if (parent.empty()) return {};
  // The mark makes the browser read the file as UTF-8, as the text would have been handed over.
  const std::string bytes = kUtf8Mark + std::string(html);
  const std::u16string name = NameOf(bytes);
  if (!platform::CreateOwnFolder(parent, CachePath(u"")) || !WriteFileSafely(parent, CachePath(name), bytes)) return {};
  // When the slot already shows this name, ForgetDocument must not run: it could delete the file
  // just written.
  if (Shown()[index] != name) {
    ForgetDocument(index);
    Shown()[index] = name;
  }
  CapDocuments(parent);
  return base::Utf8ToWide((std::string("https://") + kPageHost + "/").c_str()) + name;
}

void ForgetDocument(int index) {
  if (index < 0 || index >= kSceneSlotCount || Shown()[index].empty()) return;
  const std::u16string name = std::move(Shown()[index]);
  // The slot has to be empty before IsShown is asked, or it would find its own name and keep the
  // file. A moved-from string need not be empty, hence the clear.
  Shown()[index].clear();
  const std::u16string parent = CacheParent();
  if (!IsShown(name) && !parent.empty()) platform::RemoveFile(parent, CachePath(name));
}

}  // namespace scene
