/*
 * Splits addresses, compares them and turns their paths into file paths. SplitUrl leaves the path
 * escaped; the comparison and FileUnder decode it through the same helper, which refuses an
 * escaped NUL.
 */
#include "browser/files/url_parts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "base/ascii.h"

namespace browser_files {
namespace {

std::optional<std::string> Unescape(const std::string& escaped) {
  std::string out;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // An incomplete or non-hex escape, such as "%4" at the end or "%zz", is kept as it stands.
    // "%41" becomes "A".
    if (escaped[i] == '%' && i + 2 < escaped.size() && std::isxdigit(static_cast<unsigned char>(escaped[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(escaped[i + 2]))) {
      const char value = static_cast<char>(std::strtol(escaped.substr(i + 1, 2).c_str(), nullptr, 16));
      if (value == '\0') return std::nullopt;
      out += value;
      i += 2;
    } else {
      out += escaped[i];
    }
  }
  return out;
}

}  // namespace

UrlParts SplitUrl(const std::string& url) {
  UrlParts parts;
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return parts;
  parts.scheme = base::LowerAscii(url.substr(0, colon));
  const std::size_t hostStart = colon + 3;
  const std::size_t pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
  std::string authority = url.substr(hostStart, pathStart - hostStart);
  // User information goes before the port is looked for, as it may hold a colon itself.
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (const std::size_t port = authority.rfind(':'); port != std::string::npos) authority.erase(port);
  parts.host = base::LowerAscii(authority);
  const std::size_t pathEnd = std::min(url.find_first_of("?#", pathStart), url.size());
  parts.path = url.substr(pathStart, pathEnd - pathStart);
  if (parts.path.empty() || parts.path[0] != '/') parts.path.insert(0, "/");
  return parts;
}

bool SameAddress(const std::string& a, const std::string& b) {
  const UrlParts first = SplitUrl(a);
  const UrlParts second = SplitUrl(b);
  // An empty scheme means the address could not be split; such an address equals nothing, not even
  // itself.
  if (first.scheme.empty() || first.scheme != second.scheme || first.host != second.host) return false;
  const std::optional<std::string> firstPath = Unescape(first.path);
  return firstPath && firstPath == Unescape(second.path);
}

std::optional<std::string> FileUnder(const std::string& folder, const std::string& escapedPath) {
  const std::string lower = base::LowerAscii(escapedPath);
  // Checked before decoding, because afterwards an escaped slash looks like a real one.
  if (lower.find("%2f") != std::string::npos || lower.find("%5c") != std::string::npos) return std::nullopt;
  std::optional<std::string> path = Unescape(escapedPath);
  if (!path || path->find('\\') != std::string::npos) return std::nullopt;
  std::istringstream segments(*path);
  for (std::string segment; std::getline(segments, segment, '/');) {
    // The segments are those of the decoded path, so "%2e%2e" is refused like "..".
    if (segment == "..") return std::nullopt;
  }
  std::string relative = *path;
  // Drops all leading slashes, so the join below adds exactly one where the folder has none:
  // "C:/site" and "//a.js" give "C:/site/a.js".
  relative.erase(0, relative.find_first_not_of('/'));
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + relative;
  return folder + "/" + relative;
}

}  // namespace browser_files
