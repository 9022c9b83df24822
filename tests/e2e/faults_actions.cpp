/*
 * Turns a list of optional texts into the pointer array a host action takes, and reads process
 * facts out of /proc. The three functions share no state. The two /proc readers report on the
 * calling process, or on its direct children, as they stand at that moment.
 */
#include "faults_actions.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "actions/dispatcher.h"

namespace e2e {

void Act(int actionId, std::initializer_list<std::optional<std::string>> slots) {
  constexpr int kSlots = 7;
  std::array<std::string, kSlots> texts;
  std::array<char*, kSlots> pointers{};
  int k = 0;
  for (const std::optional<std::string>& slot : slots) {
    if (k == kSlots) break;
    if (slot) {
      // The pointer leads into texts, which stays in place until RunAction has returned.
      texts[k] = *slot;
      pointers[k] = texts[k].data();
    }
    ++k;
  }
  actions::RunAction(actionId, pointers.data());
}

std::vector<pid_t> ChildBrowserProcesses() {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    // A process may end between the directory read and this one; it is then skipped.
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...: comm may hold blanks, so read after the last ')'.
    const std::size_t close = line.rfind(')');
    const std::size_t open = line.find('(');
    if (close == std::string::npos || open == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == getpid() && line.substr(open + 1, close - open - 1).find("chrom") == 0) found.push_back(pid);
  }
  closedir(proc);
  return found;
}

long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Skips the six characters of "VmRSS:"; atol passes over the blanks and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace e2e
