/*
 * Passes actions to the dispatcher and reads back what the browser and this process hold. The
 * texts of an action live in local storage for the call, whereas the browser's answer comes
 * through a callback, so that query pumps messages until it arrives.
 */
#include "faults_actions.h"

#include <cstdlib>
#include <fstream>

#include "actions/dispatcher.h"
#include "browser/chromium/browser_objects.h"
#include "browser_processes.h"
#include "in_process_host.h"
#include "scene/shared_environment.h"

namespace e2e {

void Act(int actionId, std::initializer_list<std::optional<std::string>> slots) {
  constexpr int kSlots = 7;
  std::array<std::string, kSlots> texts;
  std::array<char*, kSlots> pointers{};
  int k = 0;
  for (const std::optional<std::string>& slot : slots) {
    if (k == kSlots) break;
    if (slot) {
      // The pointer leads into texts, so that array has to outlive RunAction; an eighth text is
      // dropped.
      texts[k] = *slot;
      pointers[k] = texts[k].data();
    }
    ++k;
  }
  actions::RunAction(actionId, pointers.data());
}

std::vector<pid_t> ChildBrowserProcesses() { return test_host::BrowserProcesses(); }

std::map<std::string, int> TargetsByType() {
  std::map<std::string, int> types;
  bool answered = false;
  scene::SharedEnvironment().get()->connection->Send(
      "Target.getTargets", nlohmann::json::object(), "", [&](bool ok, const nlohmann::json& result) {
        answered = true;
        // A refusal also ends the wait and leaves the map empty.
        if (!ok) return;
        for (const auto& target : result.value("targetInfos", nlohmann::json::array())) {
          ++types[target.value("type", "")];
        }
      });
  test_host::PumpUntil([&] { return answered; });
  return types;
}

long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // atol skips the blanks after the six-character label and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace e2e
