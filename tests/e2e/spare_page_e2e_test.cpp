// The spare page: scenes that take it behave as fresh ones, a dead spare is replaced by a fresh
// start, and no spare is made where none may be.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "browser/chromium/browser_objects.h"
#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "hostlink/host_context.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/spare_page.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;
using scene::SpareState;

// Lets spares be made whatever the environment says, and gives the host a main window. TearDown
// undoes both, since the environment and the host context outlive a test.
class SparePageE2e : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    unsetenv("VEYRA_NO_SPARE_PAGE");
    hostlink::Host().mainWindow = AddRectangle("MainWindow", 800, 600);
  }
  void TearDown() override {
    // The base goes first: scenes shut down while the main window is still there. It also destroys
    // the rectangles, so the handle is zeroed afterwards.
    SceneHostTest::TearDown();
    hostlink::Host().mainWindow = 0;
    hostlink::Host().shutdown = false;
    unsetenv("VEYRA_NO_SPARE_PAGE");
  }

  // A first scene, whose "ready" is what a spare follows.
  void StartFirstScene() {
    AddRectangle("First", 320, 240);
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(CreateReadyScene("First", "[FirstMsg]"));
  }
  static bool WaitForSpare(SpareState state) {
    return PumpUntil([state] { return scene::CurrentSpare() == state; });
  }
};

// What a scene shows and says after the same actions.
struct Outcome {
  std::vector<std::string> messages;
  std::string position;
  std::string size;
  std::string picture;
};

// Works on the rectangle "Second" and its variable "[SecondMsg]", which the caller must have made
// ready. The evaluator is passed in because Evaluate is a protected member of the fixture.
Outcome ActOnSecondScene(const std::function<std::string(const std::string&)>& evaluate) {
  Act(kCreateBox, {"Second", "box1", "1", "1", "1", "ff8800"});
  Act(kSetPosition, {"Second", "box1", "0.5", "0.25", "0"});
  Act(kExecute, {"Second", "sendMsg('hello')"});
  Outcome outcome;
  outcome.position = evaluate("getPosition('box1')");
  outcome.size = evaluate("innerWidth + 'x' + innerHeight + ' ' + renderer.domElement.width + 'x' +"
                          " renderer.domElement.height + ' ' + camera.aspect.toFixed(4)");
  // Rendering and reading happen in one script, since a WebGL drawing buffer may be cleared once
  // its frame has been shown.
  outcome.picture = evaluate("renderer.render(scene, camera), renderer.domElement.toDataURL('image/png')");
  // The result isn't checked here: if "hello" never comes, the comparison of the message lists
  // fails and shows what did arrive.
  PumpUntil([] { return Variables()["[SecondMsg]"].size() >= 2; });
  // A page's messages arrive in their order among its scripts' values: once one more value is
  // in, so is every message the page posted before it, a second "ready" too.
  evaluate("0");
  outcome.messages = Variables()["[SecondMsg]"];
  return outcome;
}

enum class Start { kFresh, kSpareReady, kSpareLoading };

// Runs the same actions three times, with no spare, a finished one and one still loading. The
// first run is checked against fixed values and then serves as the measure for the other two.
TEST_F(SparePageE2e, ScenesWithAndWithoutASpareGiveTheSameResultsMessagesAndPictures) {
  std::vector<Outcome> outcomes;
  for (Start start : {Start::kFresh, Start::kSpareReady, Start::kSpareLoading}) {
    SCOPED_TRACE(static_cast<int>(start));
    scene::ShutdownSceneHosting();
    // Cleared after the shutdown, so nothing written while the old scenes end is counted in the
    // next run.
    Variables().clear();
    if (start == Start::kFresh) {
      setenv("VEYRA_NO_SPARE_PAGE", "1", 1);
    } else {
      unsetenv("VEYRA_NO_SPARE_PAGE");
    }
    ASSERT_NO_FATAL_FAILURE(StartFirstScene());
    if (start == Start::kSpareReady) {
      ASSERT_TRUE(WaitForSpare(SpareState::kReady));
    } else if (start == Start::kSpareLoading) {
      // Loading is a passing state. The scene is asked for right after this wait, with no further
      // wait between, so that it meets a spare that isn't finished.
      ASSERT_TRUE(WaitForSpare(SpareState::kLoading));
    }

    AddRectangle("Second", 400, 300);
    ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
    // "ready" comes through the message loop, never from inside the creation.
    EXPECT_TRUE(Variables()["[SecondMsg]"].empty());
    if (start == Start::kSpareReady) {
      // A finished spare is gone as soon as CreateRenderer returns, before any pumping, although
      // its "ready" is still to come.
      EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
    }
    ASSERT_TRUE(PumpUntil([] { return WasWritten("[SecondMsg]", "ready"); }));
    EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone) << "the spare was taken";
    EXPECT_TRUE(scene::Scenes()[scene::FindScene("Second")].ready);

    // Evaluate writes to its own result variables, so its values don't mix with the messages
    // compared later.
    outcomes.push_back(ActOnSecondScene([this](const std::string& script) { return Evaluate("Second", script); }));
    // A stray "ready" from the spare would show up here as a second entry.
    EXPECT_EQ(Variables()["[FirstMsg]"], std::vector<std::string>{"ready"}) << "the spare's own ready reaches nobody";
  }
  const Outcome& fresh = outcomes[0];
  EXPECT_EQ(fresh.messages, (std::vector<std::string>{"ready", "hello"}));
  EXPECT_EQ(fresh.position, "0.500,0.250,0.000");
  // The page size, the canvas size and the aspect: 400 / 300 with four decimals is 1.3333.
  EXPECT_EQ(fresh.size, "400x300 400x300 1.3333");
  EXPECT_EQ(fresh.picture.rfind("data:image/png;base64,", 0), 0u);
  // The outcomes stand in the order of the starts, so 1 is the finished spare and 2 the loading
  // one.
  for (std::size_t i = 1; i < outcomes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outcomes[i].messages, fresh.messages);
    EXPECT_EQ(outcomes[i].position, fresh.position);
    EXPECT_EQ(outcomes[i].size, fresh.size);
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print two whole data URLs as EXPECT_EQ
    // would.
    EXPECT_TRUE(outcomes[i].picture == fresh.picture) << "the pictures differ";
  }
}

TEST_F(SparePageE2e, TakenSpareHasTheRectanglesSize) {
  ASSERT_NO_FATAL_FAILURE(StartFirstScene());
  // Each spare is made at the size of the scene before it: first the same size, then smaller,
  // then larger.
  const struct {
    int width;
    int height;
  } sizes[] = {{320, 240}, {200, 120}, {1100, 700}};
  int run = 0;
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.width);
    // Each round uses up a spare, and the scene made in it brings the next, so the wait belongs
    // inside the loop.
    ASSERT_TRUE(WaitForSpare(SpareState::kReady));
    const std::string rect = "Sized" + std::to_string(++run);
    const std::string messages = "[" + rect + "]";
    AddRectangle(rect, size.width, size.height);
    ASSERT_TRUE(CreateReadyScene(rect, messages));
    const std::string expected = std::to_string(size.width) + "x" + std::to_string(size.height);
    // Both the page and the canvas must have taken the new size: for the second round the text is
    // "200x120 200x120".
    EXPECT_EQ(Evaluate(rect, "innerWidth + 'x' + innerHeight + ' ' + renderer.domElement.width + 'x' + renderer.domElement.height"),
              expected + " " + expected);
  }
}

// Crashes the spare's renderer, as a fault would, through its own DevTools session.
void CrashSpareRenderer() {
  // A spare must exist, as SpareWebView() gives null without one. The copied pointer holds the
  // target while the command is sent.
  const std::shared_ptr<chromium::Target> target = scene::SpareWebView()->target;
  target->connection->Send("Page.crash", nlohmann::json::object(), target->session);
}

void KillBrowser() {
  // SIGKILL can't be caught, so the browser gets no chance to close its pages in order. The first
  // scene's page goes down with it.
  for (pid_t pid : ChildBrowserProcesses()) kill(pid, SIGKILL);
}

TEST_F(SparePageE2e, SpareKilledBeforeItIsTakenGivesWayToAFreshStart) {
  const struct {
    const char* what;
    void (*kill)();
  } deaths[] = {{"its renderer", CrashSpareRenderer}, {"the whole browser", KillBrowser}};
  for (const auto& death : deaths) {
    SCOPED_TRACE(death.what);
    scene::ShutdownSceneHosting();
    Variables().clear();
    ASSERT_NO_FATAL_FAILURE(StartFirstScene());
    ASSERT_TRUE(WaitForSpare(SpareState::kReady));
    death.kill();
    // The death is noticed only through the message loop, so the test pumps until the spare is
    // dropped before it asks for a scene.
    ASSERT_TRUE(WaitForSpare(SpareState::kNone)) << "the dead spare was kept";

    AddRectangle("Second", 300, 200);
    ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
    ASSERT_TRUE(PumpUntil([] { return WasWritten("[SecondMsg]", "ready"); }));
    Act(kCreateBox, {"Second", "box1"});
    EXPECT_EQ(Evaluate("Second", "getPosition('box1')"), "0.000,0.000,0.000");
    EXPECT_EQ(Evaluate("Second", "innerWidth + 'x' + innerHeight"), "300x200");
    // Exactly one message: the dead spare left neither an error nor a "ready" of its own in the
    // new scene's variable.
    EXPECT_EQ(Variables()["[SecondMsg]"], std::vector<std::string>{"ready"});
  }
}

TEST_F(SparePageE2e, NoSpareIsMadeWhereNoneMayBe) {
  const struct {
    const char* when;
    std::function<void()> arrange;
  } cases[] = {
      {"switched off", [] { setenv("VEYRA_NO_SPARE_PAGE", "1", 1); }},
      {"after the host's shutdown notice", [] { hostlink::Host().shutdown = true; }},
      {"with 16 live scenes",
       [] {
         // Live0 to Live14 are 15 scenes, and "First" makes 16.
         for (int i = 0; i < 15; ++i) {
           const std::string rect = "Live" + std::to_string(i);
           AddRectangle(rect, 64, 48);
           ASSERT_TRUE(scene::CreateRenderer(rect.c_str(), ("[" + rect + "]").c_str()));
         }
         // Waits for every scene's "ready", so none is still starting when the spare is looked
         // for.
         ASSERT_TRUE(PumpUntil([] {
           for (int i = 0; i < 15; ++i) {
             if (!WasWritten("[Live" + std::to_string(i) + "]", "ready")) return false;
           }
           return true;
         }));
       }},
  };
  for (const auto& when : cases) {
    SCOPED_TRACE(when.when);
    scene::ShutdownSceneHosting();
    // Undoes what the previous case arranged, so that each case has just one reason for making no
    // spare.
    hostlink::Host().shutdown = false;
    unsetenv("VEYRA_NO_SPARE_PAGE");
    Variables().clear();
    ASSERT_NO_FATAL_FAILURE(StartFirstScene());
    // Arranged after "First" is ready, since that is what a spare follows. The wrapper catches an
    // ASSERT that failed inside the lambda, which would otherwise leave only the lambda.
    ASSERT_NO_FATAL_FAILURE(when.arrange());
    // Without this wait the next check could pass merely because the spare was still to be made.
    ASSERT_TRUE(PumpUntil([] { return !scene::SparePageDue(); }));
    EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
    // Cleared before the next round's ShutdownSceneHosting, and before the fixture's own, so that
    // neither runs under the notice.
    hostlink::Host().shutdown = false;
  }
}

// The ids of the browser's page targets.
std::vector<std::string> PageTargets(const std::shared_ptr<chromium::DevToolsConnection>& connection) {
  std::vector<std::string> ids;
  bool answered = false;
  connection->Send("Target.getTargets", nlohmann::json::object(), "", [&](bool ok, const nlohmann::json& reply) {
    // Set before the result is looked at, so a refused query ends the wait too and gives an empty
    // list.
    answered = true;
    if (!ok) return;
    for (const nlohmann::json& info : reply.value("targetInfos", nlohmann::json::array())) {
      if (info.value("type", "") == "page") ids.push_back(info.value("targetId", ""));
    }
  });
  PumpUntil([&] { return answered; });
  return ids;
}

TEST_F(SparePageE2e, ResetReleasesTheSpare) {
  ASSERT_NO_FATAL_FAILURE(StartFirstScene());
  ASSERT_TRUE(WaitForSpare(SpareState::kReady));
  // No reference to the target itself: holding one would keep it open.
  const std::shared_ptr<chromium::DevToolsConnection> connection = scene::SpareWebView()->target->connection;
  const std::string spare = scene::SpareWebView()->target->targetId;
  auto listed = [&] {
    const std::vector<std::string> ids = PageTargets(connection);
    return std::find(ids.begin(), ids.end(), spare) != ids.end();
  };
  // Shows that the id can be found at all; otherwise the wait for it to vanish would prove
  // nothing.
  ASSERT_TRUE(listed());
  scene::ResetScenes();
  EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
  EXPECT_EQ(scene::SpareWebView(), nullptr);
  // The browser closes the page in its own time, so each check asks it for a new list.
  EXPECT_TRUE(PumpUntil([&] { return !listed(); }, std::chrono::seconds(20)));
}

}  // namespace
}  // namespace e2e
