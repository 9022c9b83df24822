// One headless Chromium process driven over --remote-debugging-pipe: it reads commands from
// its fd 3 and writes replies and events to its fd 4, each message ending in a NUL byte.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace chromium {

struct ChromiumProcess {
  pid_t pid = -1;
  int commandFd = -1;  // our end of Chromium's fd 3 (a socket: a write never raises SIGPIPE)
  int eventFd = -1;    // our end of Chromium's fd 4, non-blocking
  std::string userDataFolder;
};

// The command line for an executable and the extra browser arguments (split at spaces).
std::vector<std::string> ChromiumCommandLine(const std::string& executable, const std::string& userDataFolder,
                                             const std::string& browserArguments);

// Starts Chromium with a fresh user data folder; pid -1 when it could not be started.
ChromiumProcess StartChromium(const std::string& executable, const std::string& browserArguments);

// Closes the pipe (Chromium then quits), waits for the process and removes its data folder.
void StopChromium(ChromiumProcess& process);

}  // namespace chromium
