/*
 * Starts a Chromium process wired to two channels and takes it down again. StartChromium makes the
 * data folder, builds the arguments, opens a socket pair for commands and a pipe for events, then
 * forks; the child moves its ends to the fixed descriptors and execs. The parent keeps the
 * opposite ends in a ChromiumProcess. StopChromium accepts that struct filled in fully or in part,
 * so the failure paths clean up through it too.
 */
#include "platform/posix/chromium/chromium_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace chromium {
namespace {

constexpr int kChromiumCommandFd = 3;
constexpr int kChromiumEventFd = 4;
constexpr int kExitWaitRounds = 500;  // 5 s in steps of 10 ms before the process is killed

std::string NewUserDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veyra-chromium-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChromium(int commandFd, int eventFd, int nullFd, char* const* argv) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Both ends first move to 10 or above, so that neither dup2 below can overwrite the other: with
  // eventFd at 3, dup2 onto 3 would close it before it was copied. dup2 also leaves 3 and 4
  // without close-on-exec, so they survive execv.
  const int command = fcntl(commandFd, F_DUPFD, 10);
  const int event = fcntl(eventFd, F_DUPFD, 10);
  dup2(nullFd, STDOUT_FILENO);
  dup2(nullFd, STDERR_FILENO);
  dup2(command, kChromiumCommandFd);
  dup2(event, kChromiumEventFd);
  execv(argv[0], argv);
  // The parent still gets a valid pid when exec fails; the failure shows there as the event pipe
  // closing.
  _exit(127);
}

}  // namespace

std::vector<std::string> ChromiumCommandLine(const std::string& executable, const std::string& userDataFolder,
                                             const std::string& browserArguments) {
  std::vector<std::string> line = {executable, "--headless", "--remote-debugging-pipe"};
  if (geteuid() == 0) line.push_back("--no-sandbox");
  for (const char* argument : {"--use-angle=swiftshader", "--enable-unsafe-swiftshader"}) line.push_back(argument);
  line.push_back("--user-data-dir=" + userDataFolder);
  for (const char* argument : {"--disable-background-networking", "--disable-component-update", "--disable-sync",
                               "--no-first-run", "--disable-quic"}) {
    line.push_back(argument);
  }
  std::istringstream extra(browserArguments);
  for (std::string argument; extra >> argument;) line.push_back(argument);
  return line;
}

ChromiumProcess StartChromium(const std::string& executable, const std::string& browserArguments) {
  ChromiumProcess process;
  if (executable.empty()) return process;
  process.userDataFolder = NewUserDataFolder();
  if (process.userDataFolder.empty()) return process;

  std::vector<std::string> line = ChromiumCommandLine(executable, process.userDataFolder, browserArguments);
  std::vector<char*> argv;
  // These pointers lead into the strings of `line`, which must stay unchanged until the fork.
  for (std::string& argument : line) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int commands[2];
  int events[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands) != 0) {
    StopChromium(process);
    return process;
  }
  if (pipe2(events, O_CLOEXEC) != 0) {
    close(commands[0]);
    close(commands[1]);
    StopChromium(process);
    return process;
  }
  const int nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) ExecChromium(commands[1], events[1], nullFd, argv.data());
  // The parent drops the child's ends; a write end kept here would hide the end of file when
  // Chromium exits.
  close(commands[1]);
  close(events[1]);
  if (nullFd >= 0) close(nullFd);
  if (pid < 0) {
    close(commands[0]);
    close(events[0]);
    StopChromium(process);
    return process;
  }
  fcntl(events[0], F_SETFL, fcntl(events[0], F_GETFL) | O_NONBLOCK);
  process.pid = pid;
  process.commandFd = commands[0];
  process.eventFd = events[0];
  return process;
}

void StopChromium(ChromiumProcess& process) {
  if (process.commandFd >= 0) close(process.commandFd);
  if (process.eventFd >= 0) close(process.eventFd);
  process.commandFd = process.eventFd = -1;
  if (process.pid > 0) {
    int round = 0;
    // Zero means still running; an error such as an already reaped child ends the loop as well.
    // The calling thread is blocked meanwhile.
    while (waitpid(process.pid, nullptr, WNOHANG) == 0) {
      if (++round == kExitWaitRounds) {
        kill(process.pid, SIGKILL);
        waitpid(process.pid, nullptr, 0);
        break;
      }
      usleep(10000);
    }
    process.pid = -1;
  }
  std::error_code ignored;
  if (!process.userDataFolder.empty()) std::filesystem::remove_all(process.userDataFolder, ignored);
}

}  // namespace chromium
