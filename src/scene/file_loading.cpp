#include "scene/file_loading.h"

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

#include "base/utf.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/scene_errors.h"

namespace scene {
namespace {

// Reads the file and hands its text to the scene's browser through `hand`; false without a
// message when there is no such scene or browser, false after `readFailed` when unreadable.
template <typename Hand>
bool LoadFileIntoScene(const char* rectName, const char* path, const char* readFailed, Hand hand) {
  const int index = FindScene(rectName);
  if (index < 0 || !Scenes()[index].webView) return false;
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    ShowSceneError(readFailed, platform::MessageIcon::Error);
    return false;
  }
  // Read by the browser up to the first zero byte, as the text's terminator.
  hand(Scenes()[index].webView.get(), base::Utf8ToWide(bytes->c_str()));
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const char* path) {
  if (!path) return std::nullopt;
  const platform::File file = platform::OpenFileForReading(path);
  if (file == platform::kNoFile) return std::nullopt;
  std::optional<std::string> bytes;
  std::uint32_t size = 0;
  if (platform::FileSize32(file, &size) && size != 0) {
    try {
      std::string buffer(size, '\0');
      std::uint32_t read = 0;
      if (platform::ReadFileBytes(file, buffer.data(), size, &read)) {
        buffer.resize(read);
        bytes = std::move(buffer);
      }
    } catch (const std::bad_alloc&) {
      // memory exhausted: nothing is read
    } catch (const std::length_error&) {
      // larger than a string can hold: nothing is read
    }
  }
  platform::CloseFile(file);
  return bytes;
}

bool LoadHtmlFile(const char* rectName, const char* path) {
  return LoadFileIntoScene(rectName, path, kHtmlReadFailedText, [](browser::WebView* webView, const std::u16string& html) {
    browser::NavigateToString(webView, html);
  });
}

bool LoadScriptFile(const char* rectName, const char* path) {
  return LoadFileIntoScene(rectName, path, kScriptReadFailedText, [](browser::WebView* webView, const std::u16string& script) {
    browser::ExecuteScript(webView, script, nullptr);
  });
}

}  // namespace scene
