// PathToUrl on any text: web addresses pass unchanged, a drive path (after a long-path prefix)
// becomes an address on its drive host and a network path one on a share host, whose rest
// holds none of the bytes the escape table replaces and decodes back to the path's rest, and
// every other text only has its backslashes turned into slashes.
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
  return byte == ' ' || byte == '#' || byte == '%' || byte == '&' || byte == '?' || byte == '[' || byte == ']' ||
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
  std::string slashed = WithSlashes(given);
  if (StartsWith(slashed, "//?/") || StartsWith(slashed, "//./")) {
    const std::string rest = slashed.substr(4);
    slashed = base::EqualsIgnoringAsciiCase(rest.substr(0, 4), "UNC/") ? "/" + rest.substr(3) : rest;
  }
  std::string head;
  std::string pathRest;
  if (slashed.size() >= 3 && slashed[1] == ':' && slashed[2] == '/') {
    head = "https://" + scene::DriveHost(base::LowerAscii(slashed[0])) + "/";
    pathRest = slashed.substr(3);
  } else if (StartsWith(slashed, "//") && StartsWith(url, "https://veyra-share-")) {
    head = url.substr(0, url.find('/', 8) + 1);
    const std::size_t share = slashed.find('/', 2);
    Require(share != std::string::npos && share > 2, "a share host for a path without a server");
    const std::size_t restAt = slashed.find('/', share + 1);
    Require(share + 1 < slashed.size() && restAt != share + 1, "a share host for a path without a share");
    pathRest = restAt == std::string::npos ? "" : slashed.substr(restAt + 1);
  } else {
    Require(url == WithSlashes(given), "a text without a drive or share changed beyond its backslashes");
    return 0;
  }
  Require(StartsWith(url, head), "a path is not on its host");
  // Walk the address along the path: each byte is either itself or its table form.
  static const char kHex[] = "0123456789ABCDEF";
  const std::string rest = url.substr(head.size());
  std::size_t at = 0;
  for (unsigned char byte : pathRest) {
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
    Require(byte == '%' || !EscapedByTheTable(byte), "an address holds a byte the table escapes");
    Require(byte != '\\', "an address holds a backslash");
  }
  return 0;
}
