/*
 * Checks a reference folder by generating everything again and comparing it byte for byte with the
 * files on disk. DriftIn goes through the pages, stray Markdown files, linked pictures and the
 * searchable page, and collects each difference as a line of text instead of stopping at the
 * first.
 */
#include "reference_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "reference_html.h"
#include "reference_pages.h"

namespace reference {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The most significant byte comes first: 00 00 01 40 gives 320. The caller must make sure that
// four bytes exist at this position.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

PictureReader PictureReaderOf(const std::string& folder) {
  return [root = std::filesystem::path(folder)](const std::string& picture) { return ReadFile(root / picture); };
}

bool IsPng(const std::string& bytes) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.compare(0, kSignature.size(), kSignature) != 0) return false;
  std::size_t at = kSignature.size();
  bool first = true;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so even an empty
  // one takes 12 bytes. The checksums are not verified.
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // The loop condition keeps this subtraction from wrapping.
    if (length > bytes.size() - at - 12) return false;
    // IHDR data starts at offset 8 with the width, followed by the height at 12.
    if (first && (type != "IHDR" || length != 13 || BigEndian32(bytes, at + 8) == 0 || BigEndian32(bytes, at + 12) == 0)) {
      return false;
    }
    first = false;
    at += 12 + length;
    // Bytes after IEND make the file fail.
    if (type == "IEND") return at == bytes.size();
  }
  return false;
}

std::vector<std::string> DriftIn(const std::string& folder) {
  const std::filesystem::path root(folder);
  std::vector<std::string> drift;
  const Files pages = Pages();
  for (const auto& [name, text] : pages) {
    const std::optional<std::string> committed = ReadFile(root / name);
    if (!committed) {
      drift.push_back(name + " is missing");
    } else if (*committed != text) {
      drift.push_back(name + " is not what the catalogue gives today");
    }
  }
  std::error_code error;
  // With the error code, a folder that cannot be opened is an empty range, not an exception; its
  // pages are already listed as missing.
  for (const auto& file : std::filesystem::directory_iterator(root, error)) {
    const std::string name = file.path().filename().string();
    if (file.path().extension() == ".md" && !pages.count(name)) drift.push_back(name + " belongs to no category");
  }
  bool picturesWhole = true;
  for (const std::string& picture : LinkedPictures()) {
    const std::optional<std::string> bytes = ReadFile(root / picture);
    if (!bytes) {
      drift.push_back(picture + " is linked but missing");
    } else if (!IsPng(*bytes)) {
      drift.push_back(picture + " is not a PNG file");
    }
    picturesWhole = picturesWhole && bytes && IsPng(*bytes);
  }
  // The searchable page embeds the pictures: judged only once they are whole, so that a bad
  // picture is reported once.
  if (picturesWhole) {
    const std::optional<std::string> committed = ReadFile(root / kSearchablePage);
    if (!committed) {
      drift.push_back(std::string(kSearchablePage) + " is missing");
    } else if (*committed != SearchablePage(pages, PictureReaderOf(folder))) {
      drift.push_back(std::string(kSearchablePage) + " is not what the pages and pictures give today");
    }
  }
  return drift;
}

}  // namespace reference
