#include <cstring>
#include <string>

#include "base/ascii.h"
#include "scene/host_text.h"
#include "scene/scene_api.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsWebAddress(const std::string& text) {
  return text.size() >= 8 && (StartsWith(text, "http://") || StartsWith(text, "https://"));
}

// The bytes written in place of one byte of a drive path's rest, or null to copy it.
const char* EscapeOf(unsigned char byte) {
  switch (byte) {
    case ' ': return "%20";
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

}  // namespace

std::string PathToUrl(const char* path) {
  if (!path || *path == '\0') return {};
  std::string text = HostTextToUtf8(path);
  if (IsWebAddress(text)) return text;
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  if (text.size() < 3 || text[1] != ':' || text[2] != '/') return text;
  const char letter = base::LowerAscii(text[0]);
  return "https://" + DriveHost(letter) + "/" + EscapeRest(text.substr(3));
}

}  // namespace scene
