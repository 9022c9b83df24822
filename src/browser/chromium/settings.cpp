#include "browser/chromium/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace chromium {
namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A setting that is on when set to anything but "0".
bool Switch(const char* name) {
  const std::string value = Setting(name);
  return !value.empty() && value != "0";
}

bool IsExecutable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

std::string FindOnPath(const std::string& program) {
  std::istringstream folders(Setting("PATH"));
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (IsExecutable(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string ChromiumExecutable() {
  const std::string configured = Setting("VEYRA_CHROMIUM");
  if (!configured.empty()) return IsExecutable(configured) ? configured : std::string();
  return FindOnPath("chromium");
}

std::string LibraryMirrorFolder() { return Setting("VEYRA_LIBRARY_MIRROR"); }

bool HostMappingDisabled() { return Switch("VEYRA_NO_HOST_MAPPING"); }

bool ConsoleShown() { return Switch("VEYRA_CONSOLE"); }

}  // namespace chromium
