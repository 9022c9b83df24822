/*
 * Checks the prefix, decodes the rest and compares the first eight bytes with the PNG signature,
 * all before the output file is opened, so refused input leaves an existing file as it was.
 */
#include "base64_png.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Collects six bits per character and emits a byte once eight are there. For "TQ==", 19 and 16
// make 1232 in 12 bits; shifted right by 4 that is 77, "M", and the four bits left over are
// dropped at the "=".
bool DecodeBase64(const std::string& text, std::size_t from, std::string* out) {
  unsigned value = 0;
  int bits = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '=') break;
    int sextet = Sextet(text[i]);
    if (sextet < 0) return false;
    value = (value << 6) | static_cast<unsigned>(sextet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out->push_back(static_cast<char>((value >> bits) & 0xFF));
    }
  }
  return true;
}

}  // namespace

bool SavePngDataUrl(const std::string& dataUrl, const std::string& path, std::string* error) {
  const std::string prefix = "data:image/png;base64,";
  if (dataUrl.compare(0, prefix.size(), prefix) != 0) {
    *error = "not a PNG data URL (" + std::to_string(dataUrl.size()) + " bytes)";
    return false;
  }
  std::string png;
  if (!DecodeBase64(dataUrl, prefix.size(), &png)) {
    *error = "invalid base64 in the data URL";
    return false;
  }
  if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) != 0) {
    *error = "the data URL holds no PNG";
    return false;
  }
  std::ofstream file(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  // A file that could not be opened is caught here too.
  if (!file) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}
