// veyra-reference: writes the action reference, checks a folder against it, or writes the
// scripts that run its examples and render its pictures.
//   veyra-reference write <folder>    README.md, one page per category, and reference.html with
//                                     the folder's pictures
//   veyra-reference check <folder>    exit 1 and name every difference when out of step
//   veyra-reference scripts <folder>  <ActionName>.vhs running every example (and its picture),
//                                     <ActionName>.without.vhs the same without the action
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "reference_check.h"
#include "reference_pages.h"
#include "remark_checks.h"

namespace {

int Usage() {
  std::cerr << "usage: veyra-reference write|check|scripts <folder>\n";
  return 2;
}

int WriteAll(const reference::Files& files, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, text] : files) {
    std::ofstream out(folder / name, std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << "cannot write " << (folder / name).string() << "\n";
      return 1;
    }
  }
  std::cout << "wrote " << files.size() << " files into " << folder.string() << "\n";
  return 0;
}

int Run(const std::string& mode, const std::string& folder) {
  std::vector<std::string> problems = reference::TableProblems();
  for (const std::string& missing : reference::MissingChecks(VEYRA_SOURCE_DIR)) problems.push_back(missing);
  for (const std::string& problem : problems) std::cerr << "notes: " << problem << "\n";
  if (!problems.empty()) return 1;

  if (mode == "write") {
    reference::Files files = reference::Pages();
    std::string searchable = reference::SearchablePage(files, reference::PictureReaderOf(folder));
    files[reference::kSearchablePage] = std::move(searchable);
    return WriteAll(files, folder);
  }
  if (mode == "scripts") {
    reference::Files scripts = reference::ExampleScripts();
    scripts.merge(reference::ScriptsWithoutTheAction());
    return WriteAll(scripts, folder);
  }
  if (mode == "check") {
    const std::vector<std::string> drift = reference::DriftIn(folder);
    for (const std::string& line : drift) std::cerr << folder << ": " << line << "\n";
    if (!drift.empty()) std::cerr << "run bash scripts/reference.sh to regenerate the reference\n";
    return drift.empty() ? 0 : 1;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  try {
    return Run(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "veyra-reference: " << error.what() << "\n";
    return 1;
  }
}
