#include <algorithm>
#include <cstring>
#include <string>

#include "base/ascii.h"
#include "scene/host_text.h"
#include "scene/network_shares.h"
#include "scene/scene_api.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsWebAddress(const std::string& text) {
  return text.size() >= 8 && (StartsWith(text, "http://") || StartsWith(text, "https://"));
}

// The bytes written in place of one byte of a file path's rest, or null to copy it. The percent
// sign too: the address is decoded once, and every byte reaches the file as written.
const char* EscapeOf(unsigned char byte) {
  switch (byte) {
    case ' ': return "%20";
    case '%': return "%25";
    case '#': return "%23";
    case '&': return "%26";
    case '?': return "%3F";
    case '[': return "%5B";
    case ']': return "%5D";
    default: return nullptr;
  }
}

std::string EscapeRest(const std::string& rest) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned, so that UTF-8 bytes pass the 0x80 test: é, the bytes C3 A9, becomes %C3%A9.
  for (unsigned char byte : rest) {
    if (const char* escape = EscapeOf(byte)) {
      out += escape;
    } else if (byte >= 0x80) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

// "//?/C:/x" and "//./C:/x" name "C:/x", "//?/UNC/server/share/x" names "//server/share/x":
// the long-path and device prefixes of Windows, with slashes.
std::string WithoutWindowsPrefix(const std::string& path) {
  if (!StartsWith(path, "//?/") && !StartsWith(path, "//./")) return path;
  const std::string rest = path.substr(4);
  if (rest.size() >= 4 && base::EqualsIgnoringAsciiCase(rest.substr(0, 4), "UNC/")) return "/" + rest.substr(3);
  return rest;
}

bool IsDrivePath(const std::string& path) { return path.size() >= 3 && path[1] == ':' && path[2] == '/'; }

// The length of "//server/share" at the start of a network path, or 0 when it is none.
std::size_t ShareRootLength(const std::string& path) {
  if (!StartsWith(path, "//") || path.size() < 3 || path[2] == '/') return 0;
  const std::size_t shareAt = path.find('/', 2);
  if (shareAt == std::string::npos || shareAt + 1 >= path.size() || path[shareAt + 1] == '/') return 0;
  return std::min(path.find('/', shareAt + 1), path.size());
}

}  // namespace

std::string PathToUrl(const char* path) {
  if (!path || *path == '\0') return {};
  std::string text = HostTextToUtf8(path);
  if (IsWebAddress(text)) return text;
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  const std::string file = WithoutWindowsPrefix(text);
  if (IsDrivePath(file)) return "https://" + DriveHost(base::LowerAscii(file[0])) + "/" + EscapeRest(file.substr(3));
  if (const std::size_t root = ShareRootLength(file)) {
    const std::string rest = root < file.size() ? file.substr(root + 1) : "";
    return "https://" + ShareHost(file.substr(0, root)) + "/" + EscapeRest(rest);
  }
  return text;
}

}  // namespace scene
