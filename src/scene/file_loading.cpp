#include "scene/file_loading.h"

#include <cstdint>
#include <limits>
#include <new>

#include "base/utf.h"
#include "scene/cache_documents.h"
#include "scene/document_base.h"
#include "scene/host_text.h"
#include "scene/page_deploy.h"
#include "scene/page_from_text.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/scene_errors.h"

namespace scene {
namespace {

// The largest script run from a file: far below what one DevTools message can carry.
constexpr std::size_t kMaxScriptFileBytes = 32u << 20;
// The largest HTML file read: it is held a few times over while it is written into the cache
// folder, inside the 2 GB of a 32-bit process.
constexpr std::size_t kMaxHtmlFileBytes = 128u << 20;

// The text of the file's bytes as the browser would read it: up to the first zero byte.
std::string_view TextOf(const std::string& bytes) { return std::string_view(bytes.c_str()); }

// Reads the file and hands its text to the scene's browser through `hand`, which gives what
// went wrong (empty when nothing did); false without a message when there is no such scene or
// browser, false after a box when the file is unreadable (`readFailed`) or `hand` failed.
template <typename Hand>
bool LoadFileIntoScene(const char* rectName, const char* path, std::size_t maxBytes, const char* readFailed,
                       Hand hand) {
  const int index = FindScene(rectName);
  if (index < 0 || !Scenes()[index].webView || Scenes()[index].ended) return false;
  std::optional<std::string> bytes = ReadWholeFile(path, maxBytes);
  const std::string failure = bytes ? hand(index, TextOf(*bytes)) : std::string(readFailed);
  if (!failure.empty()) {
    ShowSceneError(failure.c_str(), platform::MessageIcon::Error);
    return false;
  }
  return true;
}

// The cache folder a document too big for text would have gone to, for the message that it
// cannot be written.
std::string CacheFolderNamed() {
  const std::u16string folder = CacheFolder();
  if (!folder.empty()) return base::WideToUtf8(folder);
  const std::u16string temp = platform::TempFolder();
  return temp.empty() ? std::string("(none)") : base::WideToUtf8(temp + CachePath(u""));
}

// A document too big to be handed over as text is written into the cache folder and opened
// from there, when the scene's browser has the page host. The document file the scene showed
// before goes once another document is shown. When the folder cannot take it, the message
// names the folder.
std::string ShowDocument(int index, std::string_view html) {
  SceneSlot& slot = Scenes()[index];
  if (html.size() <= kMaxTextDocumentBytes) {
    const std::u16string text = base::Utf8ToWide(html);
    if (text.size() * sizeof(char16_t) <= kMaxTextDocumentBytes) {
      browser::NavigateToString(slot.webView.get(), text);
      ForgetDocument(index);
      return {};
    }
  }
  const std::u16string url = slot.pageServed ? DeployDocument(index, html) : std::u16string();
  if (url.empty()) return kHtmlNoCacheFolderText + CacheFolderNamed();
  browser::Navigate(slot.webView.get(), url);
  return {};
}

std::string RunScript(int index, std::string_view script) {
  browser::ExecuteScript(Scenes()[index].webView.get(), base::Utf8ToWide(script), nullptr);
  return {};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const char* path, std::size_t maxBytes) {
  if (!path) return std::nullopt;
  const platform::File file = platform::OpenFileForReading(HostTextToWide(path));
  if (file == platform::kNoFile) return std::nullopt;
  std::optional<std::string> bytes;
  std::uint64_t size = 0;
  if (platform::FileSize(file, &size) && size != 0 && size <= maxBytes && size <= UINT32_MAX) {
    try {
      std::string buffer(static_cast<std::size_t>(size), '\0');
      std::uint32_t read = 0;
      if (platform::ReadFileBytes(file, buffer.data(), static_cast<std::uint32_t>(size), &read)) {
        buffer.resize(read);
        bytes = std::move(buffer);
      }
    } catch (const std::bad_alloc&) {
      // memory exhausted: nothing is read
    }
  }
  platform::CloseFile(file);
  return bytes;
}

bool LoadHtmlFile(const char* rectName, const char* path) {
  // Shown from text or from the cache folder, the document resolves its relative addresses
  // against its own folder.
  return LoadFileIntoScene(
      rectName, path, kMaxHtmlFileBytes, kHtmlReadFailedText,
      [path](int index, std::string_view html) { return ShowDocument(index, WithFolderBase(html, PathToUrl(path))); });
}

bool LoadScriptFile(const char* rectName, const char* path) {
  return LoadFileIntoScene(rectName, path, kMaxScriptFileBytes, kScriptReadFailedText, RunScript);
}

}  // namespace scene
