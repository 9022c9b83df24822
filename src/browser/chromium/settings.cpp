#include "browser/chromium/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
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

// Debian's <prefix>/bin/chromium is a shell launcher of <prefix>/lib/chromium/chromium that
// first sources /etc/chromium.d, whose scripts may fail on a machine they did not expect (with
// /dev/shm mounted twice: "chromium: 9: [: ...: unexpected operator" on stderr, read as the
// browser's own words) and add the flags of a desktop browser. The program behind it is run.
std::string ProgramBehindLauncher(const std::string& found) {
  const std::string launcher = "/bin/chromium";
  if (found.size() < launcher.size() || found.compare(found.size() - launcher.size(), launcher.size(), launcher) != 0) {
    return found;
  }
  const std::string program = found.substr(0, found.size() - launcher.size()) + "/lib/chromium/chromium";
  std::ifstream file(found, std::ios::binary);
  char start[2] = {};
  const bool script = file.read(start, 2) && start[0] == '#' && start[1] == '!';
  return script && IsExecutable(program) ? program : found;
}

}  // namespace

std::string ChromiumExecutable() {
  const std::string configured = Setting("VEYRA_CHROMIUM");
  if (!configured.empty()) return IsExecutable(configured) ? configured : std::string();
  const std::string found = FindOnPath("chromium");
  return found.empty() ? found : ProgramBehindLauncher(found);
}

bool HostMappingDisabled() { return Switch("VEYRA_NO_HOST_MAPPING"); }

bool ConsoleShown() { return Switch("VEYRA_CONSOLE"); }

std::string PageErrorFile() { return Setting("VEYRA_PAGE_ERRORS"); }

}  // namespace chromium
