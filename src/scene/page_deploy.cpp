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
constexpr char16_t kPageFileName[] = u"index.html";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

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

// Creates each folder of `relative` below `folder` (results not examined), then writes the file.
void DeployFile(const std::u16string& folder, const std::u16string& relative, std::string_view bytes) {
  for (std::size_t at = relative.find(platform::PathSeparator()); at != std::u16string::npos;
       at = relative.find(platform::PathSeparator(), at + 1)) {
    platform::CreateFolder(folder + relative.substr(0, at));
  }
  WriteFileSafely(folder + relative, bytes);
}

std::u16string HexName(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  std::u16string name = u"document-";
  for (int shift = 60; shift >= 0; shift -= 4) name += u"0123456789abcdef"[(hash >> shift) & 0xF];
  return name + u".html";
}

}  // namespace

std::string BuildScenePage() { return std::string(page::ScenePageText()); }

std::string BuildServedScenePage() {
  std::string page = BuildScenePage();
  const std::string pageOrigin = std::string("https://") + kPageHost + "/";
  for (const char* origin : kPublicLibraryOrigins) page = ReplaceAll(std::move(page), origin, pageOrigin);
  return page;
}

std::u16string CacheFolder() {
  const std::u16string temp = platform::TempFolder();
  if (temp.empty() || !platform::IsAbsolutePath(temp) || temp.back() != platform::PathSeparator()) return {};
  const std::u16string folder = temp + u"VeyraPlugin" + platform::PathSeparator();
  if (folder.size() + LongestDeployedPath() + 1 > kMaxPathUnits) return {};
  return folder;
}

bool DeployScenePage(browser::WebView* webView) {
  const std::u16string folder = CacheFolder();
  if (folder.empty()) return false;

  platform::CreateFolder(folder);
  browser::MapHostToFolder(webView, base::Utf8ToWide(kPageHost), folder);
  for (const page::LibraryFile& file : page::LibraryFiles()) DeployFile(folder, RelativePath(file.path), file.bytes);
  // The page last: once it is there, so is every library it names.
  WriteFileSafely(folder + kPageFileName, BuildServedScenePage());
  return true;
}

std::u16string DeployDocument(std::string_view html) {
  const std::u16string folder = CacheFolder();
  if (folder.empty()) return {};
  // The mark makes the browser read the file as UTF-8, as the text would have been handed over.
  const std::string bytes = kUtf8Mark + std::string(html);
  const std::u16string name = HexName(bytes);
  platform::CreateFolder(folder);
  if (!WriteFileSafely(folder + name, bytes)) return {};
  return base::Utf8ToWide((std::string("https://") + kPageHost + "/").c_str()) + name;
}

}  // namespace scene
