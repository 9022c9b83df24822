#include "browser/chromium/chromium_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "browser/chromium/browser_account.h"
#include "platform/platform.h"

extern char** environ;

namespace chromium {
namespace {

constexpr int kChromiumCommandFd = 3;
constexpr int kChromiumEventFd = 4;
constexpr int kExitWaitRounds = 500;  // 5 s in steps of 10 ms before the process is killed
constexpr int kEndedWaitRounds = 100;  // 1 s for a failed process to finish exiting
constexpr std::size_t kStderrTailBytes = 1500;
constexpr char kUserDataPrefix[] = "veyra-";  // and six random characters
constexpr std::size_t kUserDataNameBytes = sizeof kUserDataPrefix - 1 + 6;
constexpr char kStderrFile[] = "/stderr.txt";
constexpr char kLockFile[] = "/veyra-host.lock";
// Chromium's singleton socket is <TMPDIR>/org.chromium.Chromium.XXXXXX/SingletonSocket (45
// bytes after TMPDIR) and a socket address holds 107: TMPDIR, here the user data folder,
// may take 62 at most.
constexpr std::size_t kMaxUserDataFolderBytes = 62;

std::string NewUserDataFolder() {
  const std::string base = UserDataBaseFolder();
  if (base.empty()) return {};
  std::string pattern = (base == "/" ? "" : base) + "/" + kUserDataPrefix + "XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Chromium keeps its shared memory in /dev/shm and fails when that is small (as in many
// containers): it then keeps it in its TMPDIR instead, as Debian's launcher has it do.
std::string SharedMemoryArgument() {
  constexpr unsigned long long kEnoughBytes = 4080218931ull;  // 3.8 GB
  struct statvfs shm {};
  const bool small = statvfs("/dev/shm", &shm) != 0 ||
                     static_cast<unsigned long long>(shm.f_bavail) * shm.f_frsize < kEnoughBytes;
  return small ? " --disable-dev-shm-usage" : "";
}

// A lock held for as long as this process lives, ended by the kernel however it ends; -1 when
// the file could not be made or locked.
int LockUserDataFolder(const std::string& folder) {
  const int fd = open((folder + kLockFile).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A folder of the sweep: a real folder whose lock file is this user's and held by nobody.
bool IsAbandonedUserDataFolder(const std::string& folder) {
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  const int fd = open((folder + kLockFile).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool abandoned = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                         flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return abandoned;
}

// The environment of the child: this process's, with TMPDIR set to `tmp`, and HOME too when
// the child runs as another account.
std::vector<std::string> ChildEnvironment(const std::string& tmp, bool otherAccount) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const bool replaced = std::strncmp(*variable, "TMPDIR=", 7) == 0 || (otherAccount && std::strncmp(*variable, "HOME=", 5) == 0);
    if (!replaced) variables.emplace_back(*variable);
  }
  variables.push_back("TMPDIR=" + tmp);
  if (otherAccount) variables.push_back("HOME=" + tmp);
  return variables;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

struct ChildFds {
  int command;
  int event;
  int nullFd;
  int stderrFd;
};

// In the child, between fork and exec: only async-signal-safe calls. A change of account comes
// first: it would clear the parent-death signal.
[[noreturn]] void ExecChromium(ChildFds fds, const BrowserAccount* account, char* const* argv, char* const* envp) {
  if (account && (setgroups(0, nullptr) != 0 || setgid(account->gid) != 0 || setuid(account->uid) != 0)) _exit(126);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int command = fcntl(fds.command, F_DUPFD, 10);
  const int event = fcntl(fds.event, F_DUPFD, 10);
  dup2(fds.nullFd, STDOUT_FILENO);
  dup2(fds.stderrFd >= 0 ? fds.stderrFd : fds.nullFd, STDERR_FILENO);
  dup2(command, kChromiumCommandFd);
  dup2(event, kChromiumEventFd);
  execve(argv[0], argv, envp);
  _exit(127);
}

std::string FileTail(const std::string& path, std::size_t bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  const std::streamoff start = size > static_cast<std::streamoff>(bytes) ? size - static_cast<std::streamoff>(bytes) : 0;
  file.seekg(start);
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  tail.resize(static_cast<std::size_t>(file.gcount()));
  if (start > 0) tail.erase(0, tail.find('\n') + 1);  // from the first whole line on
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  return tail;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "ended";
}

// Reaps the process when it has ended within the rounds; the status, or nothing.
bool ReapWithin(ChromiumProcess& process, int rounds, int* status) {
  for (int round = 0; round < rounds; ++round) {
    if (waitpid(process.pid, status, WNOHANG) == process.pid) {
      process.pid = -1;
      return true;
    }
    usleep(10000);
  }
  return false;
}

// Its lock file goes last: a folder that a helper of its dead browser still writes to keeps it,
// for the next sweep.
void RemoveUserDataFolderLockLast(const std::filesystem::path& folder) {
  const std::string lockName = kLockFile + 1;
  bool onlyTheLockLeft = true;
  std::error_code error;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename() == lockName) continue;
    std::error_code removal;
    std::filesystem::remove_all(entry.path(), removal);
    onlyTheLockLeft = onlyTheLockLeft && !removal;
  }
  if (error || !onlyTheLockLeft) return;
  std::filesystem::remove(folder / lockName, error);
  if (!error) std::filesystem::remove(folder, error);
}

void RemoveUserDataFolder(ChromiumProcess& process) {
  if (!process.userDataFolder.empty()) RemoveUserDataFolderLockLast(process.userDataFolder);
  if (process.profileLock >= 0) close(process.profileLock);
  process.profileLock = -1;
}

}  // namespace

std::vector<std::string> ChromiumCommandLine(const std::string& executable, const std::string& userDataFolder,
                                             const std::string& browserArguments, bool runsAsRoot) {
  std::vector<std::string> line = {executable, "--headless", "--remote-debugging-pipe"};
  if (runsAsRoot) line.push_back("--no-sandbox");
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

std::string UserDataBaseFolder() {
  return platform::ShortTemporaryFolder(kMaxUserDataFolderBytes - 1 - kUserDataNameBytes);
}

ChromiumProcess StartChromium(const std::string& executable, const std::string& browserArguments) {
  ChromiumProcess process;
  if (executable.empty()) {
    process.startFailure = "no Chromium program was found";
    return process;
  }
  process.userDataFolder = NewUserDataFolder();
  if (process.userDataFolder.empty()) {
    process.startFailure = "no temporary folder could hold its profile (TMPDIR and /tmp were tried)";
    return process;
  }
  process.profileLock = LockUserDataFolder(process.userDataFolder);

  std::optional<BrowserAccount> account = UnprivilegedAccount(executable, process.userDataFolder);
  if (account && chown(process.userDataFolder.c_str(), account->uid, account->gid) != 0) account.reset();
  std::vector<std::string> line = ChromiumCommandLine(executable, process.userDataFolder,
                                                     browserArguments + SharedMemoryArgument(), geteuid() == 0 && !account);
  std::vector<char*> argv = NullTerminated(line);
  std::vector<std::string> variables = ChildEnvironment(process.userDataFolder, account.has_value());
  std::vector<char*> envp = NullTerminated(variables);

  int commands[2];
  int events[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands) != 0) {
    StopChromium(process);
    process.startFailure = "no pipe could be made for it";
    return process;
  }
  if (pipe2(events, O_CLOEXEC) != 0) {
    close(commands[0]);
    close(commands[1]);
    StopChromium(process);
    process.startFailure = "no pipe could be made for it";
    return process;
  }
  const ChildFds fds = {commands[1], events[1], open("/dev/null", O_WRONLY | O_CLOEXEC),
                        open((process.userDataFolder + kStderrFile).c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600)};
  const pid_t pid = fork();
  if (pid == 0) ExecChromium(fds, account ? &*account : nullptr, argv.data(), envp.data());
  for (int fd : {fds.command, fds.event, fds.nullFd, fds.stderrFd}) {
    if (fd >= 0) close(fd);
  }
  if (pid < 0) {
    close(commands[0]);
    close(events[0]);
    StopChromium(process);
    process.startFailure = "no process could be made for it";
    return process;
  }
  process.pid = pid;
  process.commandFd = commands[0];
  process.eventFd = events[0];
  return process;
}

std::string DescribeEndedChromium(ChromiumProcess& process, const std::string& silence) {
  if (process.pid <= 0 && !process.startFailure.empty()) return process.startFailure;
  if (!silence.empty()) return silence;  // what it wrote is of a browser that went on running
  int status = 0;
  std::string text = process.pid > 0 && ReapWithin(process, kEndedWaitRounds, &status)
                         ? DescribeStatus(status)
                         : std::string("it did not answer");
  const std::string tail =
      process.userDataFolder.empty() ? std::string() : FileTail(process.userDataFolder + kStderrFile, kStderrTailBytes);
  if (!tail.empty()) text += "\n\n" + tail;
  return text;
}

void StopChromium(ChromiumProcess& process, bool unresponsive) {
  if (process.commandFd >= 0) close(process.commandFd);
  if (process.eventFd >= 0) close(process.eventFd);
  process.commandFd = process.eventFd = -1;
  if (unresponsive) {
    KillChromium(process);
    return;
  }
  if (process.pid > 0) {
    int round = 0;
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
  RemoveUserDataFolder(process);
}

void KillChromium(ChromiumProcess& process) {
  if (process.pid > 0) {
    kill(process.pid, SIGKILL);
    waitpid(process.pid, nullptr, 0);
    process.pid = -1;
  }
  RemoveUserDataFolder(process);
}

void SweepAbandonedUserDataFolders() {
  const std::string base = UserDataBaseFolder();
  if (base.empty()) return;
  const std::string prefix = kUserDataPrefix;
  std::error_code error;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != kUserDataNameBytes || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (IsAbandonedUserDataFolder(entry.path().string())) RemoveUserDataFolderLockLast(entry.path());
  }
}

}  // namespace chromium
