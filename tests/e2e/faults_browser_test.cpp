// Browser faults: a scene's renderer crashed, Chromium killed under a live scene, and a page
// that never posts "ready".
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "browser/chromium/browser_objects.h"
#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "platform/posix/sim.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene_host.h"
#include "scoped_setting.h"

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

// Chromium as this run configures it (VEYRA_CHROMIUM), or the one on PATH.
std::string ConfiguredChromium() {
  const char* configured = std::getenv("VEYRA_CHROMIUM");
  return configured && *configured ? configured : "chromium";
}

// A program in the build folder that runs `command` with the browser's arguments after it, for
// VEYRA_CHROMIUM: Chromium run otherwise than the plug-in asks.
std::string ChromiumWrapper(const std::string& name, const std::string& command) {
  const std::string wrapper = std::string(VEYRA_BINARY_DIR) + "/tests/e2e/" + name;
  std::ofstream(wrapper) << "#!/bin/sh\nexec " << command << " \"$@\"\n";
  std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec |
                                            std::filesystem::perms::others_read);
  return wrapper;
}

// A Chromium that drops one of its messages (drop_message_proxy.mjs): `what` is "reply" or
// "event", then the method and which of them; the wrapper's path.
std::string ChromiumDropping(const std::string& name, const std::string& what) {
  return ChromiumWrapper("chromium-dropping-" + name, "node '" + std::string(VEYRA_SOURCE_DIR) +
                                                          "/tests/e2e/drop_message_proxy.mjs' " + what + " '" +
                                                          ConfiguredChromium() + "'");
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
  platform::PumpMessages();  // a script handed to the dead browser would fail from here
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

// The busiest scene measured: 500 physics bodies, and a script that draws frames, each waited
// for with gl.finish(), for 12 seconds. Chromium puts every page into one renderer process, as it
// does once it has as many as it allows, so the new scene's page waits for that script before it
// answers anything. It waits as long as the browser process answers: it becomes ready, no box
// comes, and the busy scene lives on.
TEST_F(BrowserFaults, ABusySceneNeverEndsTheBrowserAndASceneCreatedBesideItBecomesReady) {
  test_host::ScopedSetting oneRenderer(
      "VEYRA_CHROMIUM", ChromiumWrapper("chromium-with-one-renderer", "'" + ConfiguredChromium() +
                                                                          "' --renderer-process-limit=1 "
                                                                          "--disable-site-isolation-trials"));
  AddRectangle("Heavy", 640, 480);
  ASSERT_TRUE(CreateReadyScene("Heavy", "[HeavyMsg]"));
  ASSERT_EQ(Evaluate("Heavy",
                     "enablePhysics('0', '-9.8', '0');"
                     "for (var i = 0; i < 500; i++) {"
                     "  createSphere('s' + i, '0.2', 'ff8800');"
                     "  objects['s' + i].position.set((i % 25) * 0.5 - 6, 2 + Math.floor(i / 25) * 0.5, 0);"
                     "  addPhysicsBody('s' + i, 'sphere', '1', '0.3', '0.5');"
                     "}"
                     "Object.keys(physicsBodies).length"),
            "500");
  // Frames for 12 seconds: longer than the browser process may take to answer a probe, and
  // inside the creation's limit however slow each frame is on this machine.
  const std::string frames =
      "var gl = renderer.getContext(); var start = performance.now();"
      "for (var f = 0; f < 1 || performance.now() - start < 12000; f++) {"
      "  stepPhysics(1 / 60); renderer.render(scene, camera); gl.finish();"
      "}"
      "'drawn'";
  ASSERT_TRUE(scene::ExecuteJS("Heavy", frames, "[Drawn]"));
  AddRectangle("Beside", 320, 240);
  ASSERT_TRUE(scene::CreateRenderer("Beside", "[BesideMsg]"));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[BesideMsg]", "ready"); }, std::chrono::seconds(120)));
  EXPECT_TRUE(WasWritten("[Drawn]", "drawn")) << "the new page did not wait for the busy one's script";
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Drawn]", "drawn"); }));
  EXPECT_TRUE(platform::sim::MessageLog().empty()) << platform::sim::MessageLog()[0].text;
  EXPECT_FALSE(WasWritten("[HeavyMsg]", "error:scene_ended:browser"));
  EXPECT_EQ(Evaluate("Heavy", "Object.keys(physicsBodies).length"), "500");
  EXPECT_EQ(Evaluate("Beside", "typeof createBox"), "function");
}

// A browser that answers everything but the attachment of a second page: that creation alone
// fails after its limit, in one box, while the browser and the first scene go on; the page made
// for it is closed.
TEST_F(BrowserFaults, ACreationWhoseReplyNeverComesFailsAloneAfterItsLimit) {
  test_host::ScopedSetting dropping("VEYRA_CHROMIUM", ChromiumDropping("a-reply", "reply Target.attachToTarget 2"));
  AddRectangle("First", 320, 240);
  ASSERT_TRUE(CreateReadyScene("First", "[FirstMsg]"));
  const int pagesBefore = TargetsByType()["page"];
  AddRectangle("Second", 320, 240);
  ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
  ASSERT_TRUE(PumpUntil([] { return !platform::sim::MessageLog().empty(); }, std::chrono::seconds(120)));
  const auto boxes = platform::sim::MessageLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Chromium did not make the page of Second within 60 seconds, though the browser goes on answering: "
            "only that scene failed; create it again.");
  EXPECT_EQ(Evaluate("First", "6 * 7"), "42");
  EXPECT_FALSE(WasWritten("[FirstMsg]", "error:scene_ended:browser"));
  EXPECT_FALSE(WasWritten("[SecondMsg]", "ready"));
  EXPECT_TRUE(PumpUntil([&] { return TargetsByType()["page"] == pagesBefore; })) << "the given-up page was left";
  // Created again, the scene gets its page from the same browser, beside the first.
  ASSERT_TRUE(CreateReadyScene("Second", "[SecondAgain]"));
  EXPECT_EQ(Evaluate("First", "1 + 1"), "2");
  EXPECT_EQ(platform::sim::MessageLog().size(), 1u);
}

TEST_F(BrowserFaults, PageThatNeverPostsReadyEndsTheWaitAfterTenSecondsAndThePlugInGoesOn) {
  // The first page message the browser tells of, the first scene's "ready", never arrives.
  test_host::ScopedSetting dropping("VEYRA_CHROMIUM", ChromiumDropping("an-event", "event Runtime.bindingCalled 1"));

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
