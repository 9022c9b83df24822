// Browser faults: a scene's renderer crashed, Chromium killed under a live scene, and a page
// that never posts "ready".
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "browser/chromium/browser_objects.h"
#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "platform/posix/sim.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;

using BrowserFaults = SceneHostTest;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long TimesWritten(const std::string& variable, const std::string& value) {
  const std::vector<std::string>& values = Variables()[variable];
  return std::count(values.begin(), values.end(), value);
}

// A live scene whose Chromium is killed; returns with the box's position read once.
void KillBrowserUnderALiveScene() {
  AddRectangle("Rectangle1", 320, 200);
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[SceneMsg]"));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[SceneMsg]", "ready"); }));
  Act(kCreateBox, {"Rectangle1", "box1"});
  Act(kGetPosition, {"Rectangle1", "box1", "[Before]"});
  ASSERT_TRUE(PumpUntil([] { return !Variables()["[Before]"].empty(); }));
  ASSERT_EQ(LastValue("[Before]"), "0.000,0.000,0.000");

  const std::vector<pid_t> browsers = ChildBrowserProcesses();
  ASSERT_FALSE(browsers.empty());
  for (pid_t pid : browsers) kill(pid, SIGKILL);
}

TEST_F(BrowserFaults, ChromiumKilledUnderALiveSceneIsToldAndTheSceneIsMadeAgain) {
  AddRectangle("Rectangle2", 200, 100);
  ASSERT_TRUE(CreateReadyScene("Rectangle2", "[Msg2]"));
  ASSERT_NO_FATAL_FAILURE(KillBrowserUnderALiveScene());
  // Every scene of that browser is told, once; its actions fail at once and write nothing.
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[SceneMsg]", "error:scene_ended:browser"); }));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg2]", "error:scene_ended:browser"); }));
  EXPECT_EQ(Evaluate("Rectangle1", "1 + 1"), "<not run>");
  Act(kGetPosition, {"Rectangle1", "box1", "[Gone]"});
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(Variables()["[Gone]"].empty());
  EXPECT_EQ(Variables()["[SceneMsg]"].back(), "error:scene_ended:browser");
  EXPECT_EQ(TimesWritten("[SceneMsg]", "error:scene_ended:browser"), 1);

  // Created again over the same rectangle, without a removal first.
  Act(kCreate, {"Rectangle1", "[SceneMsg2]"});
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[SceneMsg2]", "ready"); }));
  Act(kCreateBox, {"Rectangle1", "box2"});
  EXPECT_EQ(Evaluate("Rectangle1", "getPosition('box2')"), "0.000,0.000,0.000");
  Act(kDelete, {"Rectangle2"});
  EXPECT_EQ(scene::FindScene("Rectangle2"), -1);
}

TEST_F(BrowserFaults, ASceneWhosePageCrashedIsToldItsScriptsFailAndItIsMadeAgain) {
  AddRectangle("Crashing", 200, 150);
  AddRectangle("Neighbour", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Crashing", "[CrashMsg]"));
  ASSERT_TRUE(CreateReadyScene("Neighbour", "[NeighbourMsg]"));
  // A script that never ends is waiting when the renderer goes.
  ASSERT_TRUE(scene::ExecuteJS("Crashing", "new Promise(() => {}).then(() => 1)", "[Pending]"));
  const chromium::Target& target = *scene::Scenes()[scene::FindScene("Crashing")].webView.get()->target;
  bool crashAnswered = false;
  target.connection->Send("Page.crash", nlohmann::json::object(), target.session,
                          [&crashAnswered](bool, const nlohmann::json&) { crashAnswered = true; });
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[CrashMsg]", "error:scene_ended:renderer"); }));
  EXPECT_TRUE(crashAnswered);  // failed with the page, not left waiting
  EXPECT_EQ(Evaluate("Crashing", "2 + 2"), "<not run>");
  EXPECT_EQ(Evaluate("Neighbour", "2 + 2"), "4");
  EXPECT_TRUE(Variables()["[NeighbourMsg]"].back() == "ready");

  Act(kCreate, {"Crashing", "[CrashMsg2]"});
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[CrashMsg2]", "ready"); }));
  EXPECT_EQ(Evaluate("Crashing", "3 + 3"), "6");
  EXPECT_EQ(TimesWritten("[CrashMsg]", "error:scene_ended:renderer"), 1);
}

TEST_F(BrowserFaults, PageThatNeverPostsReadyEndsTheWaitAfterTenSecondsAndThePlugInGoesOn) {
  // The page from text without its libraries (an empty mirror of the public hosts answers
  // 404) never starts.
  char emptyMirror[] = "/tmp/veyra-empty-mirror-XXXXXX";
  ASSERT_NE(mkdtemp(emptyMirror), nullptr);
  setenv("VEYRA_LIBRARY_MIRROR", emptyMirror, 1);
  setenv("VEYRA_NO_HOST_MAPPING", "1", 1);

  AddRectangle("Stuck", 200, 150);
  ASSERT_TRUE(scene::CreateRenderer("Stuck", "[StuckMsg]"));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(scene::ExecuteJS("Stuck", "1 + 1", "[StuckValue]"));
  const double waited = SecondsSince(start);
  // The wait counts 1000 sleeps of 10 ms; the bound above it only catches a hang.
  EXPECT_GE(waited, 10.0);
  EXPECT_LT(waited, 40.0);
  EXPECT_FALSE(WasWritten("[StuckMsg]", "ready"));
  // The script was still handed over after the wait.
  ASSERT_TRUE(PumpUntil([] { return !Variables()["[StuckValue]"].empty(); }));
  EXPECT_EQ(LastValue("[StuckValue]"), "2");

  unsetenv("VEYRA_NO_HOST_MAPPING");
  unsetenv("VEYRA_LIBRARY_MIRROR");
  rmdir(emptyMirror);
  AddRectangle("Working", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Working", "[WorkingMsg]"));
  Act(kCreateBox, {"Working", "box1", "2"});
  EXPECT_EQ(Evaluate("Working", "getPosition('box1')"), "0.000,0.000,0.000");
  Act(kDelete, {"Stuck"});
  EXPECT_EQ(scene::FindScene("Stuck"), -1);
  EXPECT_EQ(Evaluate("Working", "Object.keys(objects).length"), "1");
}

}  // namespace
}  // namespace e2e
