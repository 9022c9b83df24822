// The backend's settings, read from the environment each time they are needed.
//   VEYRA_CHROMIUM         the Chromium executable (default: `chromium` found on PATH, or the
//                          program behind it when that is Debian's launcher script)
//   VEYRA_NO_HOST_MAPPING  when set (and not "0"), browsers offer no virtual host mapping
//   VEYRA_CONSOLE          when set (and not "0"), the pages' console is printed to stderr
//   VEYRA_PAGE_ERRORS      a file that each page error (an exception) is appended to
#pragma once

#include <string>

namespace chromium {

std::string ChromiumExecutable();  // empty when none is found
bool HostMappingDisabled();
bool ConsoleShown();
std::string PageErrorFile();  // empty when not set

}  // namespace chromium
