// Soak: 500 scenes made and removed in turn in one host, the spare page on, as a publication
// going from page to page. The browser keeps the targets and the renderer processes it had after
// 50 scenes (it may start services of its own meanwhile). Its memory is printed every 50 scenes by kind of process, and
// at the end each kind's level after 500 scenes against the level after 50: what the processes allocated (anonymous and
// shared memory), by which the goal is judged, and their whole proportional set size, whose share
// of the program's pages moves with the other Chromiums on the machine.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "browser_processes.h"
#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "hostlink/host_context.h"
#include "scene/spare_page.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;

constexpr int kScenes = 500;
constexpr int kEvery = 50;
constexpr double kGoal = 0.10;  // of growth over the level after 50 scenes

using MemorySoak = SceneHostTest;

struct KindMemory {
  double allocatedMb = 0;
  double proportionalMb = 0;
  std::vector<double> eachMb;  // allocated, per process
};

struct Reading {
  std::map<std::string, KindMemory> kinds;  // by kind of process
  KindMemory all;
  std::map<std::string, int> targets;  // by type
};

std::size_t Renderers(const Reading& reading) {
  auto found = reading.kinds.find("renderer");
  return found == reading.kinds.end() ? 0 : found->second.eachMb.size();
}

void Add(KindMemory& sum, const test_host::ProcessMemory& memory) {
  sum.allocatedMb += std::max(0L, memory.allocated) / 1024.0;
  sum.proportionalMb += std::max(0L, memory.proportional) / 1024.0;
  sum.eachMb.push_back(std::max(0L, memory.allocated) / 1024.0);
}

// The browser once the scene just removed has let go of its pages and processes: read after the
// spare that follows has come and said ready (its page is part of the level).
Reading SettledBrowser() {
  EXPECT_TRUE(PumpUntil([] { return scene::CurrentSpare() == scene::SpareState::kReady; })) << "no spare came";
  Reading reading;
  const std::vector<pid_t> tree = test_host::BrowserProcessTree();
  for (pid_t pid : tree) {
    const test_host::ProcessMemory memory = test_host::MemoryOf(pid);
    Add(reading.kinds[test_host::ProcessKind(pid)], memory);
    Add(reading.all, memory);
  }
  reading.targets = TargetsByType();
  return reading;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// "gpu-process 60.1 MB", with the count of processes and each one's share when there are several.
std::string KindText(const std::string& kind, const KindMemory& memory) {
  std::string text = kind + Format(" %.1f MB", memory.allocatedMb);
  if (memory.eachMb.size() < 2) return text;
  std::vector<std::string> each;
  for (double mb : memory.eachMb) each.push_back(Format("%.1f", mb));
  return text + " (" + std::to_string(memory.eachMb.size()) + ": " + Joined(each, " ") + ")";
}

std::string ReadingText(const Reading& reading) {
  std::vector<std::string> kinds;
  for (const auto& [kind, memory] : reading.kinds) kinds.push_back(KindText(kind, memory));
  std::vector<std::string> targets;
  for (const auto& [type, count] : reading.targets) targets.push_back(type + " " + std::to_string(count));
  return Joined(kinds, ", ") +
         Format("; allocated %.1f MB, PSS %.1f MB", reading.all.allocatedMb, reading.all.proportionalMb) +
         "; targets " + Joined(targets, ", ");
}

std::string GrowthText(const std::string& name, double firstMb, double lastMb) {
  return name + Format(" %.1f -> %.1f MB (%+.1f %%)", firstMb, lastMb, (lastMb / firstMb - 1) * 100);
}

TEST_F(MemorySoak, FiveHundredScenesMadeAndRemovedLeaveNoTargetOrProcessBehindAndPrintTheMemory) {
  hostlink::Host().mainWindow = AddRectangle("MainWindow", 800, 600);
  AddRectangle("Page", 320, 240);
  std::vector<Reading> readings;
  for (int made = 1; made <= kScenes; ++made) {
    const std::string message = "[Msg" + std::to_string(made) + "]";
    Act(kCreate, {"Page", message});
    ASSERT_TRUE(PumpUntil([&] { return WasWritten(message, "ready"); })) << "scene " << made;
    Act(kCreateBox, {"Page", "box"});
    Act(kCreateSphere, {"Page", "ball"});
    Act(kDelete, {"Page"});
    if (made % kEvery != 0) continue;
    readings.push_back(SettledBrowser());
    std::printf("memory soak: %d scenes: %s\n", made, ReadingText(readings.back()).c_str());
    std::fflush(stdout);
    EXPECT_EQ(readings.back().targets, readings.front().targets) << "after " << made << " scenes";
    EXPECT_EQ(Renderers(readings.back()), Renderers(readings.front())) << "after " << made << " scenes";
  }
  const Reading& first = readings.front();
  const Reading& last = readings.back();
  std::vector<std::string> kinds;
  for (const auto& [kind, memory] : last.kinds) {
    auto before = first.kinds.find(kind);
    if (before != first.kinds.end()) kinds.push_back(GrowthText(kind, before->second.allocatedMb, memory.allocatedMb));
  }
  std::printf("memory soak: after %d and %d scenes: %s; %s, goal %+.0f %%; %s\n", kEvery, kScenes,
              Joined(kinds, ", ").c_str(), GrowthText("allocated", first.all.allocatedMb, last.all.allocatedMb).c_str(),
              kGoal * 100, GrowthText("PSS", first.all.proportionalMb, last.all.proportionalMb).c_str());
  hostlink::Host().mainWindow = 0;
}

}  // namespace
}  // namespace e2e
