// PathToUrl on any text: web addresses pass unchanged, a drive path becomes an address on its
// drive host whose rest holds none of the bytes the escape table replaces, and every other text
// only has its backslashes turned into slashes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/ascii.h"
#include "scene/host_text.h"
#include "scene/scene_api.h"
#include "scene/virtual_hosts.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EscapedByTheTable(unsigned char byte) {
  return byte == ' ' || byte == '#' || byte == '&' || byte == '?' || byte == '[' || byte == ']' ||
         byte >= 0x80;
}

std::string WithSlashes(std::string text) {
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data), size);
  const std::string url = scene::PathToUrl(path.c_str());  // the path as its C string: up to a NUL
  const std::string given = scene::HostTextToUtf8(path.c_str());  // UTF-8, or else the ANSI code page

  if (given.empty()) {
    Require(url.empty(), "an empty path gives an address");
    return 0;
  }
  if (given.size() >= 8 && (StartsWith(given, "http://") || StartsWith(given, "https://"))) {
    Require(url == given, "a web address changed");
    return 0;
  }
  const std::string slashed = WithSlashes(given);
  if (slashed.size() < 3 || slashed[1] != ':' || slashed[2] != '/') {
    Require(url == slashed, "a text without a drive changed beyond its backslashes");
    return 0;
  }

  const char letter = base::LowerAscii(slashed[0]);
  const std::string head = "https://" + scene::DriveHost(letter) + "/";
  Require(StartsWith(url, head), "a drive path is not on its drive host");
  // Walk the address along the path: each byte is either itself or its table form.
  static const char kHex[] = "0123456789ABCDEF";
  const std::string rest = url.substr(head.size());
  std::size_t at = 0;
  for (unsigned char byte : slashed.substr(3)) {
    Require(at < rest.size(), "the address is shorter than its path");
    if (EscapedByTheTable(byte)) {
      const char form[] = {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
      Require(rest.compare(at, 3, form, 3) == 0, "an escaped byte is not in its percent form");
      at += 3;
    } else {
      Require(static_cast<unsigned char>(rest[at]) == byte, "a plain byte changed");
      ++at;
    }
  }
  Require(at == rest.size(), "the address is longer than its path");
  for (unsigned char byte : rest) {
    Require(!EscapedByTheTable(byte), "an address holds a byte the table escapes");
    Require(byte != '\\', "an address holds a backslash");
  }
  return 0;
}
