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
  int eventFd = -1;    // our end of Chromium's fd 4
  std::string userDataFolder;  // also Chromium's TMPDIR, so that its socket paths fit
  int profileLock = -1;        // held on the folder's lock file while this process uses it
  std::string startFailure;    // why it was not started, when pid is -1
};

// The command line for an executable and the extra browser arguments (split at spaces);
// Chromium runs as root only without its sandbox.
std::vector<std::string> ChromiumCommandLine(const std::string& executable, const std::string& userDataFolder,
                                             const std::string& browserArguments, bool runsAsRoot);

// Where a user data folder goes: the first usable temporary base folder short enough that
// the sockets Chromium makes below it fit a socket address. Empty when there is none.
std::string UserDataBaseFolder();

// Starts Chromium with a fresh user data folder; pid -1 when it could not be started.
ChromiumProcess StartChromium(const std::string& executable, const std::string& browserArguments);

// Why a process that was started has ended, for the author: `silence` when it stopped
// answering; otherwise its exit status (waiting up to a second for it to exit) and the whole
// lines at the end of what it wrote to stderr.
std::string DescribeEndedChromium(ChromiumProcess& process, const std::string& silence = {});

// Closes the pipe (Chromium then quits), waits for the process and removes its data folder.
// A process that is `unresponsive` is killed at once instead.
void StopChromium(ChromiumProcess& process, bool unresponsive = false);

// Kills what is still running at the host's exit and removes its data folder.
void KillChromium(ChromiumProcess& process);

// Removes the user data folders of this user in the base folder that no running process holds
// (left by a host that was killed).
void SweepAbandonedUserDataFolders();

}  // namespace chromium
