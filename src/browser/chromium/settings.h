// The backend's settings, read from the environment each time they are needed.
//   VEYRA_CHROMIUM         the Chromium executable (default: `chromium` found on PATH, or the
//                          program behind it when that is Debian's launcher script)
//   VEYRA_LIBRARY_MIRROR   a folder holding node_modules/three and node_modules/cannon, served
//                          in place of the two public script hosts, from which only the page
//                          from text loads its libraries (a scene's own page has them)
//   VEYRA_NO_HOST_MAPPING  when set (and not "0"), browsers offer no virtual host mapping
//   VEYRA_CONSOLE          when set (and not "0"), the pages' console is printed to stderr
//   VEYRA_PAGE_ERRORS      a file that each page error (an exception) is appended to
#pragma once

#include <string>

namespace chromium {

std::string ChromiumExecutable();   // empty when none is found
std::string LibraryMirrorFolder();  // empty when not set
bool HostMappingDisabled();
bool ConsoleShown();
std::string PageErrorFile();  // empty when not set

}  // namespace chromium
