/*
 * Reads the manual's inputs from the source folder and command module path fixed at build time.
 * SourcesOfThisBuild hands out one shared copy that Read fills on the first call.
 */
#include "manual_sources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace reference {
namespace {

namespace fs = std::filesystem;

std::string ReadOrThrow(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every file of a folder whose name ends so, by name.
Files FolderFiles(const fs::path& folder, const std::string& ending = "") {
  if (!fs::is_directory(folder)) throw std::runtime_error("cannot read the folder " + folder.string());
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // ending. Subfolders are skipped, not searched.
    if (!entry.is_regular_file() || name.size() < ending.size() ||
        name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
      continue;
    }
    files[name] = ReadOrThrow(entry.path());
  }
  return files;
}

ManualSources Read() {
  const fs::path root(VEYRA_SOURCE_DIR);
  ManualSources sources;
  sources.guide = FolderFiles(root / "docs/guide", ".md");
  sources.guideImages = FolderFiles(root / "docs/images", ".png");
  sources.exampleFiles = FolderFiles(root / kExampleFilesFolder);
  sources.commandModule = ReadOrThrow(VEYRA_COMMAND_MODULE);
  sources.assets = FolderFiles(root / "tools/reference/manual");
  sources.libraryManifest = ReadOrThrow(root / "src/page/libraries.json");
  return sources;
}

}  // namespace

const ManualSources& SourcesOfThisBuild() {
  // The files are read once per process, so later changes on disk go unseen. If Read throws,
  // nothing is kept and the next call reads again.
  static const ManualSources sources = Read();
  return sources;
}

}  // namespace reference
