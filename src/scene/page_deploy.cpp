#include "scene/page_deploy.h"

#include <algorithm>
#include <cstdint>

#include "base/utf.h"
#include "page/page_libraries.h"
#include "page/page_text.h"
#include "scene/safe_write.h"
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

}  // namespace

std::string BuildScenePage() { return std::string(page::ScenePageText()); }

std::string BuildServedScenePage() {
  std::string page = BuildScenePage();
  const std::string pageOrigin = std::string("https://") + kPageHost + "/";
  for (const char* origin : kPublicLibraryOrigins) page = ReplaceAll(std::move(page), origin, pageOrigin);
  return page;
}

std::u16string CacheParent() {
  const std::u16string temp = platform::TempFolder();
  if (temp.empty() || !platform::IsAbsolutePath(temp) || temp.back() != platform::PathSeparator()) return {};
  if (temp.size() + CachePath(u"").size() + 1 + LongestDeployedPath() + 1 > kMaxPathUnits) return {};
  return temp;
}

std::u16string CachePath(const std::u16string& name) {
  return name.empty() ? std::u16string(kCacheFolderName) : kCacheFolderName + (platform::PathSeparator() + name);
}

std::u16string CacheFolder() {
  const std::u16string parent = CacheParent();
  return parent.empty() ? parent : parent + CachePath(u"") + platform::PathSeparator();
}

bool DeployScenePage(browser::WebView* webView) {
  const std::u16string parent = CacheParent();
  if (parent.empty()) return false;
  bool written = platform::CreateOwnFolder(parent, CachePath(u""));
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    const std::u16string path = CachePath(RelativePath(file.path));
    const std::size_t folderEnd = path.rfind(platform::PathSeparator());
    written = written && platform::CreateOwnFolder(parent, path.substr(0, folderEnd)) &&
              WriteFileSafely(parent, path, file.bytes);
  }
  // The page last: once it is there, so is every library it names.
  written = written && WriteFileSafely(parent, CachePath(kPageFileName), BuildServedScenePage());
  if (!written) return false;
  browser::MapHostToFolder(webView, base::Utf8ToWide(kPageHost), CacheFolder());
  return true;
}

}  // namespace scene
