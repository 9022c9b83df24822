#include "scene/page_deploy.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/utf.h"
#include "page/page_libraries.h"
#include "page/page_text.h"
#include "scene/safe_write.h"
#include "scene/scene_errors.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

constexpr std::size_t kMaxPathUnits = 260;  // terminator included
constexpr char16_t kCacheFolderName[] = u"VeyraPlugin";
constexpr char16_t kPageFileName[] = u"index.html";

// The public hosts the page text names; their paths are the library files' paths.
constexpr const char* kPublicLibraryOrigins[] = {"https://cdnjs.cloudflare.com/", "https://cdn.jsdelivr.net/"};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A library's path under the cache folder ("/a/b.js" -> "a\b.js" on Windows).
std::u16string RelativePath(std::string_view urlPath) {
  std::u16string path = base::Utf8ToWide(urlPath.substr(1));
  for (char16_t& c : path) {
    if (c == u'/') c = platform::PathSeparator();
  }
  return path;
}

std::size_t LongestDeployedPath() {
  std::size_t longest = sizeof kPageFileName / sizeof kPageFileName[0] - 1;
  for (const page::LibraryFile& file : page::LibraryFiles()) longest = std::max(longest, file.path.size() - 1);
  return longest;
}

// Why a parent folder cannot hold the cache folder, or null when it can.
const char* ProblemOf(const std::u16string& parent) {
  if (parent.empty()) return "the system names no such folder";
  if (!platform::IsAbsolutePath(parent) || parent.back() != platform::PathSeparator()) return "it is not a whole path";
  if (parent.size() + CachePath(u"").size() + 1 + LongestDeployedPath() + 1 > kMaxPathUnits) {
    return "its path is too long: the page's files need paths of at most 260 characters";
  }
  return nullptr;
}

constexpr char kFolderNotWritten[] =
    "a file could not be written there (the disk may be full, or something else may stand in the folder's place)";

// The parent the page was last deployed into; empty before.
std::u16string& DeployedParent() {
  static auto* parent = new std::u16string;  // used at unload too
  return *parent;
}

std::u16string CacheFolderIn(const std::u16string& parent) {
  return parent + CachePath(u"") + platform::PathSeparator();
}

// Every library, then the page: once it is there, so is every library it names.
bool DeployInto(const std::u16string& parent) {
  bool written = platform::CreateOwnFolder(parent, CachePath(u""));
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    const std::u16string path = CachePath(RelativePath(file.path));
    const std::size_t folderEnd = path.rfind(platform::PathSeparator());
    written = written && platform::CreateOwnFolder(parent, path.substr(0, folderEnd)) &&
              WriteFileSafely(parent, path, file.bytes);
  }
  return written && WriteFileSafely(parent, CachePath(kPageFileName), BuildServedScenePage());
}

// Told once for the same folders and reasons: later scenes fall back the same way.
void ShowNoCacheFolder(const std::string& problems) {
  static auto* told = new std::string;  // used at unload too
  if (*told == problems) return;
  *told = problems;
  ShowSceneError((kNoCacheFolderText + problems).c_str(), platform::MessageIcon::Warning);
}

}  // namespace

std::string BuildServedScenePage() {
  std::string page(page::ScenePageText());
  const std::string pageOrigin = std::string("https://") + kPageHost + "/";
  for (const char* origin : kPublicLibraryOrigins) page = ReplaceAll(std::move(page), origin, pageOrigin);
  return page;
}

std::u16string CacheParent() {
  const std::u16string candidates[] = {platform::TempFolder(), platform::LocalDataFolder()};
  for (const std::u16string& parent : candidates) {
    if (parent == DeployedParent() && !ProblemOf(parent)) return parent;
  }
  for (const std::u16string& parent : candidates) {
    if (!ProblemOf(parent)) return parent;
  }
  return {};
}

std::u16string CachePath(const std::u16string& name) {
  return name.empty() ? std::u16string(kCacheFolderName) : kCacheFolderName + (platform::PathSeparator() + name);
}

std::u16string CacheFolder() {
  const std::u16string parent = CacheParent();
  return parent.empty() ? parent : CacheFolderIn(parent);
}

bool DeployScenePage(browser::WebView* webView) {
  const struct {
    std::u16string parent;
    const char* unnamed;  // what it is called when the system names none
  } candidates[] = {{platform::TempFolder(), "The temporary folder"},
                    {platform::LocalDataFolder(), "The local application data folder"}};
  std::string problems;
  for (const auto& [parent, unnamed] : candidates) {
    const char* problem = ProblemOf(parent);
    if (!problem && DeployInto(parent)) {
      DeployedParent() = parent;
      browser::MapHostToFolder(webView, base::Utf8ToWide(kPageHost), CacheFolderIn(parent));
      return true;
    }
    problems += "\n" + (parent.empty() ? std::string(unnamed) : base::WideToUtf8(CacheFolderIn(parent))) + ": " +
                (problem ? problem : kFolderNotWritten);
  }
  ShowNoCacheFolder(problems);
  return false;
}

}  // namespace scene
