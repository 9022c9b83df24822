#include "scene/page_deploy.h"

#include "base/utf.h"
#include "page/page_text.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

constexpr std::size_t kMaxPathUnits = 260;  // terminator included
constexpr char16_t kPageFileName[] = u"index.html";

}  // namespace

std::string BuildScenePage() { return std::string(page::ScenePageText()); }

std::u16string CacheFolder() {
  return platform::TempFolder() + u"VeyraPlugin" + platform::PathSeparator();
}

bool DeployScenePage(browser::WebView* webView) {
  const std::u16string folder = CacheFolder();
  const std::u16string pagePath = folder + kPageFileName;
  if (pagePath.size() + 1 > kMaxPathUnits) return false;

  platform::CreateFolder(folder);
  browser::MapHostToFolder(webView, base::Utf8ToWide(kPageHost), folder);
  const std::string page = BuildScenePage();
  platform::File file = platform::CreateFileForWriting(pagePath);
  if (file != platform::kNoFile) {
    platform::WriteFileBytes(file, page.data(), static_cast<std::uint32_t>(page.size()));
    platform::CloseFile(file);
  }
  return true;
}

}  // namespace scene
