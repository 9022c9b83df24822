#include "faults_actions.h"

#include <cstdlib>
#include <fstream>

#include "actions/dispatcher.h"
#include "browser_processes.h"

namespace e2e {

void Act(int actionId, std::initializer_list<std::optional<std::string>> slots) {
  constexpr int kSlots = 7;
  std::array<std::string, kSlots> texts;
  std::array<char*, kSlots> pointers{};
  int k = 0;
  for (const std::optional<std::string>& slot : slots) {
    if (k == kSlots) break;
    if (slot) {
      texts[k] = *slot;
      pointers[k] = texts[k].data();
    }
    ++k;
  }
  actions::RunAction(actionId, pointers.data());
}

std::vector<pid_t> ChildBrowserProcesses() { return test_host::BrowserProcesses(); }

long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace e2e
