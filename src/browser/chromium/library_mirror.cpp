/*
 * Turns an https address on a public script host into a file path below a local node_modules
 * folder, by testing a fixed table row by row. The first row whose host and path fit decides the
 * answer, and an empty folder setting turns the lookup off.
 */
#include "browser/chromium/library_mirror.h"

#include "browser/files/url_parts.h"

namespace chromium {

using browser_files::SplitUrl;
using browser_files::FileUnder;
using browser_files::UrlParts;

namespace {

struct MirrorEntry {
  const char* host;
  const char* path;        // a whole path, or a folder when it ends in a slash
  const char* packagePath;  // under node_modules
};

constexpr MirrorEntry kMirror[] = {
    {"cdnjs.cloudflare.com", "/ajax/libs/three.js/r128/three.min.js", "three/build/three.min.js"},
    {"cdnjs.cloudflare.com", "/ajax/libs/cannon.js/0.6.2/cannon.min.js", "cannon/build/cannon.min.js"},
    {"cdn.jsdelivr.net", "/npm/three@0.128.0/examples/", "three/examples/"},
};

}  // namespace

std::optional<std::string> MirroredFile(const std::string& mirrorFolder, const std::string& url) {
  if (mirrorFolder.empty()) return std::nullopt;
  const UrlParts parts = SplitUrl(url);
  if (parts.scheme != "https") return std::nullopt;
  const std::string modules = mirrorFolder + "/node_modules/";
  for (const MirrorEntry& entry : kMirror) {
    if (parts.host != entry.host) continue;
    const std::string path = entry.path;
    if (path.back() != '/') {
      if (parts.path == path) return modules + entry.packagePath;
    } else if (parts.path.rfind(path, 0) == 0) {
      return FileUnder(modules + entry.packagePath, parts.path.substr(path.size()));
    }
  }
  return std::nullopt;
}

}  // namespace chromium
