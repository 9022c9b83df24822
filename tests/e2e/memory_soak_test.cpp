// Soak: 500 scenes made and removed in turn in one host, the spare page on, as a publication
// going from page to page. The browser keeps only the pages it should (the scene's and the
// spare's) and the processes it had after 50 scenes. Its memory (PSS of all its processes, by
// kind) is printed every 50 scenes and compared with the level after 50: printed, not checked,
// since the renderers' garbage collection swings it by tens of MB from one reading to the next.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "browser/chromium/browser_objects.h"
#include "browser_processes.h"
#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "hostlink/host_context.h"
#include "scene/shared_environment.h"
#include "scene/spare_page.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;

constexpr int kScenes = 500;
constexpr int kEvery = 50;
constexpr double kGoal = 0.10;  // of growth over the level after 50 scenes

using MemorySoak = SceneHostTest;

// The browser's PSS once the scene just removed has let go of its pages and processes: read
// after the spare that follows has come and said ready (its page is part of the level).
double SettledBrowserMb() {
  EXPECT_TRUE(PumpUntil([] { return scene::CurrentSpare() == scene::SpareState::kReady; })) << "no spare came";
  return test_host::ProportionalSetKib(test_host::BrowserProcessTree()) / 1024.0;
}

// Where the memory is: PSS by kind of process, and how many of each.
std::string MemoryByKind() {
  std::map<std::string, std::pair<long, int>> kinds;  // KiB, processes
  for (pid_t pid : test_host::BrowserProcessTree()) {
    auto& [kib, count] = kinds[test_host::ProcessKind(pid)];
    kib += std::max(0L, test_host::ProportionalSetKib({pid}));
    ++count;
  }
  std::string text;
  for (const auto& [kind, figures] : kinds) {
    char part[96];
    std::snprintf(part, sizeof part, "%s%s %.1f MB (%d)", text.empty() ? "" : ", ", kind.c_str(),
                  figures.first / 1024.0, figures.second);
    text += part;
  }
  return text;
}

// The page targets the browser holds: the scenes' and the spare's, and any left behind.
int PageTargets() {
  int pages = -1;
  bool answered = false;
  scene::SharedEnvironment().get()->connection->Send(
      "Target.getTargets", nlohmann::json::object(), "", [&](bool ok, const nlohmann::json& result) {
        answered = true;
        if (!ok) return;
        pages = 0;
        for (const auto& target : result.value("targetInfos", nlohmann::json::array())) {
          if (target.value("type", "") == "page") ++pages;
        }
      });
  PumpUntil([&] { return answered; });
  return pages;
}

TEST_F(MemorySoak, FiveHundredScenesMadeAndRemovedLeaveNoPageOrProcessBehindAndPrintTheMemory) {
  hostlink::Host().mainWindow = AddRectangle("MainWindow", 800, 600);
  AddRectangle("Page", 320, 240);
  std::vector<double> levels;
  std::size_t processes = 0;
  for (int made = 1; made <= kScenes; ++made) {
    const std::string message = "[Msg" + std::to_string(made) + "]";
    Act(kCreate, {"Page", message});
    ASSERT_TRUE(PumpUntil([&] { return WasWritten(message, "ready"); })) << "scene " << made;
    Act(kCreateBox, {"Page", "box"});
    Act(kCreateSphere, {"Page", "ball"});
    Act(kDelete, {"Page"});
    if (made % kEvery != 0) continue;
    levels.push_back(SettledBrowserMb());
    const int pages = PageTargets();
    std::printf("memory soak: %d scenes, browser PSS %.1f MB: %s; %d page targets\n", made, levels.back(),
                MemoryByKind().c_str(), pages);
    std::fflush(stdout);
    EXPECT_EQ(pages, 2) << "after " << made << " scenes: the scene's and the spare's";
    if (processes == 0) processes = test_host::BrowserProcessTree().size();
    EXPECT_EQ(test_host::BrowserProcessTree().size(), processes) << "after " << made << " scenes";
  }
  const double growth = levels.back() / levels.front() - 1;
  std::printf("memory soak: after %d scenes %.1f MB, after %d %.1f MB: %+.1f %% (goal %+.0f %%)\n", kEvery,
              levels.front(), kScenes, levels.back(), growth * 100, kGoal * 100);
  hostlink::Host().mainWindow = 0;
}

}  // namespace
}  // namespace e2e
