// The spare page over the scripted browser: when it is made, how a scene takes it, what
// happens to a spare that died, and where none is made.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/utf.h"
#include "page/messages.h"
#include "scene/spare_page.h"
#include "scene/virtual_hosts.h"
#include "scene_host_fixture.h"

namespace {

namespace fs = std::filesystem;
using scene::SpareState;

// Fixture for the spare page: a main window for the spare to wait under, a temporary folder for
// deployment, and helpers that bring a spare to its loading or ready state. Tests choose the stage
// and then create a scene that takes it.
class SparePage : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    // Setting this variable switches the spare off, so it is cleared after the base SetUp and
    // again in TearDown.
    unsetenv("VEYRA_NO_SPARE_PAGE");
    temp_ = fs::temp_directory_path() / ("veyra-spare-" + std::to_string(getpid()));
    fs::create_directories(temp_ / "drive-e");
    platform::sim::SetTempFolder(base::Utf8ToWide((temp_.string() + "/").c_str()));
    mainWindow_ = AddRectangle("MainWindow", 800, 600);
    hostlink::Host().mainWindow = mainWindow_;
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    unsetenv("VEYRA_NO_SPARE_PAGE");
    platform::sim::SetTempFolder(u"");
    platform::sim::SetDriveFolder('E', "");
    fs::remove_all(temp_);
  }

  // Pumps until the idle stretch after which a spare is made has ended (at once when none began).
  static void WaitOutIdleStretch() {
    // The stretch runs on real time, so the loop keeps pumping until the spare is no longer due.
    // The 60 seconds are a cap that turns a stretch that never ends into a failure instead of a
    // hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (scene::SparePageDue() && std::chrono::steady_clock::now() < deadline) {
      platform::sim::WaitForMessages(50);
      platform::PumpMessages();
    }
    // ASSERT leaves only this helper. The calling test runs on, so the tests check the spare or
    // the request count themselves afterwards.
    ASSERT_FALSE(scene::SparePageDue()) << "the idle stretch never ended";
  }

  // A first scene, then the spare it is followed by, its controller made and its page loading.
  browser::WebView* LoadingSpare() {
    CreateReadyScene("First", "[FirstMsg]");
    WaitOutIdleStretch();
    // The wait ends once the spare has been asked for; this pump lets its controller arrive,
    // without which there would be no web view to return.
    platform::PumpMessages();
    return scene::SpareWebView();
  }
  browser::WebView* ReadySpare() {
    browser::WebView* spare = LoadingSpare();
    // A missing spare is passed on as null and not posted to; the callers check for it.
    if (spare) fake::PostPageMessage(spare, base::Utf8ToWide(page::messages::kReady));
    platform::PumpMessages();
    return spare;
  }

  static std::vector<std::string> WritesOf(const std::string& variable) {
    std::vector<std::string> values;
    for (const auto& [name, value] : Writes()) {
      if (name == variable) values.push_back(value);
    }
    return values;
  }
  // The rectangle must have a scene: for an unknown name FindScene gives -1, which would index
  // outside the table.
  static browser::WebView* SceneWebView(const char* rect) { return scene::Scenes()[scene::FindScene(rect)].webView.get(); }

  fs::path temp_;
  platform::Window mainWindow_ = 0;
};

TEST_F(SparePage, IsMadeAfterAnIdleSecondHiddenUnderTheMainWindowAndParkedOnceReady) {
  CreateReadyScene("First", "[FirstMsg]");
  platform::PumpMessages();
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 1u) << "nothing while the host is busy";
  WaitOutIdleStretch();
  // The first request belongs to the scene "First" and the second to the spare, which is the
  // baseline of the request counts in the later tests.
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 2u);
  EXPECT_EQ(fake::Fake().controllerRequests[1].parent, mainWindow_);
  platform::PumpMessages();
  browser::WebView* spare = scene::SpareWebView();
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(scene::CurrentSpare(), SpareState::kLoading);
  EXPECT_FALSE(spare->controller->visible);
  // The size of the scene whose "ready" it followed, the size the next one most likely has.
  EXPECT_EQ(spare->controller->width, 640);
  EXPECT_EQ(spare->controller->height, 480);
  EXPECT_EQ(spare->navigations, std::vector<std::u16string>{base::Utf8ToWide(scene::kPageUrl)});

  fake::PostPageMessage(spare, base::Utf8ToWide(page::messages::kReady));
  platform::PumpMessages();
  EXPECT_EQ(scene::CurrentSpare(), SpareState::kReady);
  EXPECT_FALSE(spare->controller->visible);
  EXPECT_EQ(WritesOf("[FirstMsg]"), std::vector<std::string>{"ready"}) << "the spare's own ready reaches no scene";
  // With a spare in place no new stretch is due, so this returns at once and the count must still
  // be 2.
  WaitOutIdleStretch();
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 2u) << "one spare at most";
}

TEST_F(SparePage, TakenSpareIsTheNewSceneAtItsRectangleWithTodaysDrivesAndItsOwnReady) {
  browser::WebView* spare = ReadySpare();
  ASSERT_NE(spare, nullptr);
  platform::sim::SetDriveFolder('E', (temp_ / "drive-e").string());  // a drive that came after the spare
  const platform::Window window = AddRectangle("Second", 300, 200);

  ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
  // Taking the spare adds no request: the count stays at one for "First" and one for the spare.
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 2u) << "no browser of its own";
  EXPECT_EQ(SceneWebView("Second"), spare);
  EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
  // The parked controller is moved to the new window, sized to it and only then of use as the
  // scene; it was hidden under the main window before.
  EXPECT_EQ(spare->controller->parent, window);
  EXPECT_EQ(spare->controller->width, 300);
  EXPECT_EQ(spare->controller->height, 200);
  EXPECT_TRUE(spare->controller->visible);
  bool driveMapped = false;
  for (const auto& [host, folder] : spare->fileHosts) driveMapped = driveMapped || host == u"veyra-drive-e";
  EXPECT_TRUE(driveMapped);
  ASSERT_FALSE(spare->scripts.empty());
  // The page has already loaded, so it is started by a script instead of a navigation.
  EXPECT_EQ(spare->scripts.back().script, u"startTakenScene()");
  EXPECT_TRUE(WritesOf("[SecondMsg]").empty()) << "ready only through the message loop";

  // Success of the start script, followed by a second "ready" from the page. The first one was
  // used up while the page was a spare and does not count for the scene.
  fake::FinishScript(spare, spare->scripts.size() - 1, true, u"null");
  fake::PostPageMessage(spare, base::Utf8ToWide(page::messages::kReady));
  fake::PostPageMessage(spare, std::u16string(u"clicked:box"));
  platform::PumpMessages();
  EXPECT_EQ(WritesOf("[SecondMsg]"), (std::vector<std::string>{"ready", "clicked:box"}));
  EXPECT_TRUE(scene::Scenes()[scene::FindScene("Second")].ready);
  EXPECT_TRUE(scene::Scenes()[scene::FindScene("Second")].pageServed);
}

TEST_F(SparePage, SceneCreatedWhileTheSpareLoadsTakesItOnceReady) {
  browser::WebView* spare = LoadingSpare();
  ASSERT_NE(spare, nullptr);
  AddRectangle("Second", 300, 200);
  ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
  platform::PumpMessages();
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 2u) << "no second page";
  // The scene has its slot but no browser yet; it waits for the loading spare instead of starting
  // another page.
  EXPECT_EQ(SceneWebView("Second"), nullptr);

  fake::PostPageMessage(spare, base::Utf8ToWide(page::messages::kReady));
  platform::PumpMessages();
  EXPECT_EQ(SceneWebView("Second"), spare);
  EXPECT_EQ(spare->scripts.back().script, u"startTakenScene()");
  EXPECT_TRUE(WritesOf("[SecondMsg]").empty()) << "the spare's load ready is not the scene's";
}

TEST_F(SparePage, DeadSpareIsDroppedAndTheSceneStartsItsOwnBrowser) {
  const struct {
    const char* when;
    bool ready;  // the spare died after its page was ready, or while it loaded
  } deaths[] = {{"ready", true}, {"loading", false}};
  for (const auto& death : deaths) {
    SCOPED_TRACE(death.when);
    // Shutdown and reset bring the scene hosting and the fake's request lists back to the start,
    // so the counts below hold for both rows.
    scene::ShutdownSceneHosting();
    fake::ResetFake();
    browser::WebView* spare = death.ready ? ReadySpare() : LoadingSpare();
    ASSERT_NE(spare, nullptr);
    const platform::Window window = AddRectangle("Second", 300, 200);
    ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
    ASSERT_FALSE(spare->scripts.empty());
    // A failed script is how the death is noticed. In both rows one is already pending in the
    // spare by now, whether its page was ready or still loading.
    fake::FinishScript(spare, spare->scripts.size() - 1, false, u"");
    platform::PumpMessages();

    EXPECT_EQ(spare->controller->closeCalls, 1);
    // Request 0 is the first scene's, 1 the spare's and 2 the scene's own browser, asked for as
    // soon as the failure is handled. The controller itself needs the next pump.
    ASSERT_EQ(fake::Fake().controllerRequests.size(), 3u);
    EXPECT_EQ(fake::Fake().controllerRequests[2].parent, window);
    platform::PumpMessages();
    browser::WebView* own = SceneWebView("Second");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, spare);
    EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
    scene::DestroyScene(scene::FindScene("Second"));
    scene::DestroyScene(scene::FindScene("First"));
  }
}

TEST_F(SparePage, AParkedSpareWhosePageEndsIsDropped) {
  browser::WebView* parked = ReadySpare();
  ASSERT_NE(parked, nullptr);
  fake::EndPage(parked, browser::PageEnd::kRendererGone);
  platform::PumpMessages();
  // A parked spare belongs to no scene, so its end closes it without a message; the check on
  // [FirstMsg] below confirms that.
  EXPECT_EQ(parked->controller->closeCalls, 1);
  EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
  AddRectangle("Second", 300, 200);
  ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 3u) << "a browser of its own";
  EXPECT_EQ(WritesOf("[FirstMsg]"), std::vector<std::string>{"ready"});
}

TEST_F(SparePage, ATakenSparesEndIsItsScenes) {
  browser::WebView* taken = ReadySpare();
  ASSERT_NE(taken, nullptr);
  AddRectangle("Third", 300, 200);
  ASSERT_TRUE(scene::CreateRenderer("Third", "[ThirdMsg]"));
  ASSERT_EQ(SceneWebView("Third"), taken);
  fake::FinishScript(taken, taken->scripts.size() - 1, true, u"null");
  fake::PostPageMessage(taken, base::Utf8ToWide(page::messages::kReady));
  platform::PumpMessages();
  // The start has succeeded and the scene is ready, so from here on an end of the page is reported
  // to the scene like that of a browser it made itself.
  fake::EndPage(taken, browser::PageEnd::kRendererGone);
  platform::PumpMessages();
  EXPECT_EQ(WritesOf("[ThirdMsg]"), (std::vector<std::string>{"ready", "error:scene_ended:renderer"}));
  EXPECT_TRUE(scene::Scenes()[scene::FindScene("Third")].ended);
}

TEST_F(SparePage, ATakenSpareThatDiedBeforeItsSceneStartedIsReplacedNotEnded) {
  browser::WebView* spare = ReadySpare();
  ASSERT_NE(spare, nullptr);
  AddRectangle("Second", 300, 200);
  ASSERT_TRUE(scene::CreateRenderer("Second", "[SecondMsg]"));
  ASSERT_EQ(SceneWebView("Second"), spare);
  // Its start fails and its end follows, as a backend reports a page that died.
  fake::FinishScript(spare, spare->scripts.size() - 1, false, u"");
  // Both reports are queued before a pump. The failed start has already turned the scene to a
  // browser of its own, so the end that follows is that of a page the scene has given up.
  fake::EndPage(spare, browser::PageEnd::kRendererGone);
  platform::PumpMessages();
  // The first pump handles the failure and asks for the new controller, the second lets it arrive.
  platform::PumpMessages();
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 3u) << "a browser of its own";
  ASSERT_NE(SceneWebView("Second"), nullptr);
  EXPECT_NE(SceneWebView("Second"), spare);
  EXPECT_FALSE(scene::Scenes()[scene::FindScene("Second")].ended);
  // The scene's variable hears neither "ready" nor an error, since its replacement page is still
  // loading.
  EXPECT_TRUE(WritesOf("[SecondMsg]").empty());
}

TEST_F(SparePage, NoneIsMadeWhereNoneMayBe) {
  const struct {
    const char* when;
    std::function<void()> arrange;
  } cases[] = {
      {"switched off", [] { setenv("VEYRA_NO_SPARE_PAGE", "1", 1); }},
      {"after the host's shutdown notice", [] { hostlink::Host().shutdown = true; }},
      {"without a main window", [] { hostlink::Host().mainWindow = 0; }},
      {"with 16 live scenes",
       [this] {
         // Starts at 1 because "First" is created after the arrangement: 15 scenes here and that
         // one make 16.
         for (int i = 1; i < scene::kSceneSlotCount; ++i) CreateReadyScene("Live" + std::to_string(i));
       }},
  };
  for (const auto& when : cases) {
    SCOPED_TRACE(when.when);
    // Each row starts afresh: the lines up to the unsetenv undo what the previous row arranged,
    // and only then is the new condition set.
    scene::ShutdownSceneHosting();
    fake::ResetFake();
    hostlink::Host().mainWindow = mainWindow_;
    hostlink::Host().shutdown = false;
    unsetenv("VEYRA_NO_SPARE_PAGE");
    when.arrange();
    CreateReadyScene("First", "[FirstMsg]");
    // Counted after the scenes are made, since the row with 16 scenes has more requests than the
    // others. What matters is that the idle wait adds none.
    const std::size_t requests = fake::Fake().controllerRequests.size();
    WaitOutIdleStretch();
    EXPECT_EQ(fake::Fake().controllerRequests.size(), requests);
    EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
  }
}

TEST_F(SparePage, ResetReleasesTheSpareAndTheEndOfTheProcessForgetsIt) {
  const struct {
    const char* how;
    // Both ways to end take no arguments, so the table can hold them as plain function pointers.
    void (*end)();
    bool released;
  } ends[] = {{"reset", scene::ResetScenes, true}, {"process end", scene::AbandonSceneHosting, false}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.how);
    scene::ShutdownSceneHosting();
    fake::ResetFake();
    browser::WebView* spare = ReadySpare();
    ASSERT_NE(spare, nullptr);
    end.end();
    EXPECT_EQ(scene::CurrentSpare(), SpareState::kNone);
    // A reset brings both counts to 0. At the end of the process the references are left as they
    // are, so at least one count stays above 0, though CurrentSpare reports none in both cases.
    EXPECT_EQ(spare->refs == 0 && spare->controller->refs == 0, end.released);
    EXPECT_EQ(fake::Fake().overReleases, 0);
  }
}

}  // namespace
