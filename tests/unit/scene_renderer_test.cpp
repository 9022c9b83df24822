// Renderer creation: refusals, the two completions, page deployment and the page messages.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/utf.h"
#include "page/page_text.h"
#include "scene/page_deploy.h"
#include "scene_host_fixture.h"

namespace {

namespace fs = std::filesystem;

class SceneRenderer : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    temp_ = fs::temp_directory_path() / ("veyra-renderer-" + std::to_string(getpid()));
    fs::create_directories(temp_ / "drive-d");
    platform::sim::SetTempFolder(base::Utf8ToWide((temp_.string() + "/").c_str()));
    platform::sim::SetDriveFolder('D', (temp_ / "drive-d").string());
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    platform::sim::SetTempFolder(u"");
    platform::sim::SetDriveFolder('D', "");
    fs::remove_all(temp_);
  }
  std::string PageFile() const {
    std::ifstream file(temp_ / "VeyraPlugin" / "index.html", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  fs::path temp_;
};

TEST_F(SceneRenderer, RefusalsShowTheirTextAndCreateNothing) {
  const struct {
    const char* answer;  // the host's answer to the window query; null: no HostInterfaceAccess
    bool runtime;
    const char* text;
    platform::MessageIcon icon;
  } cases[] = {
      {"1", false,
       "WebView2 Runtime required.\n\nDownload: https://developer.microsoft.com/microsoft-edge/webview2/",
       platform::MessageIcon::Error},
      {nullptr, true, "Rectangle not found.", platform::MessageIcon::Error},
      {"0", true, "Rectangle not found.", platform::MessageIcon::Error},
      {"", true, "Rectangle not found.", platform::MessageIcon::Error},
      {"abc", true, "Rectangle not found.", platform::MessageIcon::Error},
      {"987654", true, "Rectangle not found.", platform::MessageIcon::Error},  // not a window
  };
  for (const auto& c : cases) {
    platform::sim::ClearMessageLog();
    fake::Fake().runtimeAvailable = c.runtime;
    const platform::Window window = AddRectangle("Rectangle1");
    if (c.answer) {
      Answers()["Rectangle1"] = c.runtime ? c.answer : std::to_string(window);
    } else {
      hostlink::Host().interfaceAccess = nullptr;
    }
    EXPECT_FALSE(scene::CreateRenderer("Rectangle1", "[Msg]")) << c.text;
    const auto log = platform::sim::MessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, c.text);
    EXPECT_EQ(log[0].title, "Veyra");
    EXPECT_EQ(log[0].icon, c.icon);
    EXPECT_EQ(scene::FindScene("Rectangle1"), -1);
    EXPECT_TRUE(fake::Fake().environmentRequests.empty());
  }
}

TEST_F(SceneRenderer, WindowAnswerIsReadAsASignedDecimalNumber) {
  const platform::Window window = AddRectangle("Rectangle1");
  Answers()["Rectangle1"] = "  +" + std::to_string(window) + "xyz";
  EXPECT_TRUE(scene::CreateRenderer("Rectangle1", nullptr));
  EXPECT_EQ(scene::Scenes()[0].rectWindow, window);
}

TEST_F(SceneRenderer, ControllerCompletionSetsUpTheSceneAndServesThePage) {
  const platform::Window window = AddRectangle("Rectangle1", 320, 200);
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
  EXPECT_STREQ(scene::Scenes()[0].rectName, "Rectangle1");
  EXPECT_FALSE(scene::Scenes()[0].webView);  // asynchronous: nothing before the pump
  platform::PumpMessages();

  ASSERT_EQ(fake::Fake().environmentRequests.size(), 1u);
  EXPECT_EQ(fake::Fake().environmentRequests[0].arguments,
            u"--disable-web-security --allow-file-access-from-files "
            u"--disable-features=BlockInsecurePrivateNetworkRequests,PrivateNetworkAccessRespectPreflightResults");
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 1u);
  EXPECT_EQ(fake::Fake().controllerRequests[0].parent, window);

  browser::WebView* webView = scene::Scenes()[0].webView.get();
  ASSERT_NE(webView, nullptr);
  EXPECT_EQ(webView->controller->width, 320);
  EXPECT_EQ(webView->controller->height, 200);
  EXPECT_TRUE(webView->controller->visible);
  EXPECT_EQ(webView->handlers.size(), 1u);

  // Drive hosts for the roots that exist (C: is "/", D: the test folder), then the page host.
  const std::u16string cache = base::Utf8ToWide((temp_.string() + "/VeyraPlugin/").c_str());
  ASSERT_EQ(webView->mappings.size(), 3u);
  EXPECT_EQ(webView->mappings[0].first, u"veyra-drive-c");
  EXPECT_EQ(webView->mappings[1].first, u"veyra-drive-d");
  EXPECT_EQ(webView->mappings[1].second, platform::DriveRootFolder('D'));
  EXPECT_EQ(webView->mappings[2], std::make_pair(std::u16string(u"scene.veyra.example"), cache));
  EXPECT_EQ(scene::CacheFolder(), cache);

  EXPECT_TRUE(scene::Scenes()[0].pageServed);
  EXPECT_EQ(webView->navigations, std::vector<std::u16string>{u"https://scene.veyra.example/index.html"});
  EXPECT_TRUE(webView->documents.empty());
  EXPECT_EQ(PageFile(), std::string(page::ScenePageText()));
}

TEST_F(SceneRenderer, LaterScenesShareTheEnvironmentAndRewriteThePage) {
  CreateLiveScene("Rectangle1");
  std::ofstream(temp_ / "VeyraPlugin" / "index.html") << "stale";
  CreateLiveScene("Rectangle2");
  EXPECT_EQ(fake::Fake().environmentRequests.size(), 1u);
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 2u);
  EXPECT_EQ(fake::Fake().controllerRequests[1].environment, fake::Fake().environments[0].get());
  EXPECT_EQ(PageFile(), scene::BuildScenePage());
}

TEST_F(SceneRenderer, WithoutHostMappingThePageIsGivenAsText) {
  fake::Fake().canMapHosts = false;
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  ASSERT_NE(webView, nullptr);
  EXPECT_TRUE(webView->mappings.empty());
  EXPECT_TRUE(webView->navigations.empty());
  EXPECT_EQ(webView->documents, std::vector<std::u16string>{base::Utf8ToWide(scene::BuildScenePage().c_str())});
  EXPECT_FALSE(scene::Scenes()[0].pageServed);
  EXPECT_FALSE(fs::exists(temp_ / "VeyraPlugin" / "index.html"));
}

TEST_F(SceneRenderer, TooLongTemporaryFolderShowsThePageFromText) {
  // The page path is the folder and "VeyraPlugin/index.html" (22 units); with its terminator
  // it must fit in 260 units, so a folder of 238 units is one too long.
  const auto folderOf = [&](std::size_t units) {
    const std::string base = temp_.string() + "/";
    return base + std::string(units - base.size() - 1, 't') + "/";
  };
  platform::sim::SetTempFolder(base::Utf8ToWide(folderOf(238).c_str()));
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  ASSERT_NE(webView, nullptr);
  EXPECT_FALSE(scene::Scenes()[0].pageServed);
  EXPECT_EQ(webView->documents.size(), 1u);
  EXPECT_TRUE(webView->navigations.empty());
  for (const auto& mapping : webView->mappings) EXPECT_NE(mapping.first, u"scene.veyra.example");

  platform::sim::SetTempFolder(base::Utf8ToWide(folderOf(237).c_str()));
  ASSERT_NE(CreateLiveScene("Rectangle2"), nullptr);
  EXPECT_TRUE(scene::Scenes()[1].pageServed);
}

TEST_F(SceneRenderer, PageMessagesReachTheMessageVariableWhole) {
  browser::WebView* webView = CreateLiveScene("Rectangle1", "[SceneMsg]");
  const std::u16string longMessage(3000, u'm');
  fake::PostPageMessage(webView, std::u16string(u"loading:box"));
  fake::PostPageMessage(webView, std::nullopt);  // not a string: ignored
  fake::PostPageMessage(webView, std::u16string(u"Ready"));
  fake::PostPageMessage(webView, std::u16string(u"ready"));
  fake::PostPageMessage(webView, std::u16string(u"caf\u00e9"));
  fake::PostPageMessage(webView, longMessage);
  platform::PumpMessages();
  EXPECT_TRUE(scene::Scenes()[0].ready);
  const std::vector<Write> expected = {{"[SceneMsg]", "loading:box"},
                                       {"[SceneMsg]", "Ready"},
                                       {"[SceneMsg]", "ready"},
                                       {"[SceneMsg]", "caf\xC3\xA9"},
                                       {"[SceneMsg]", std::string(3000, 'm')}};
  EXPECT_EQ(Writes(), expected);
}

TEST_F(SceneRenderer, WithoutMessageVariableTheSceneStillBecomesReady) {
  browser::WebView* webView = CreateLiveScene("Rectangle1", nullptr);
  fake::PostPageMessage(webView, std::u16string(u"Ready"));
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[0].ready);  // the comparison is case-sensitive
  fake::PostPageMessage(webView, std::u16string(u"ready"));
  platform::PumpMessages();
  EXPECT_TRUE(scene::Scenes()[0].ready);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(SceneRenderer, FailedCompletionsLeaveTheSlotTakenWithoutBrowser) {
  fake::Fake().autoComplete = false;
  AddRectangle("Rectangle1");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
  fake::CompleteEnvironment(0, false);
  platform::PumpMessages();
  EXPECT_TRUE(fake::Fake().controllerRequests.empty());
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);
  EXPECT_FALSE(scene::Scenes()[0].webView);
  EXPECT_TRUE(platform::sim::MessageLog().empty());  // silent

  // The next scene starts an environment of its own; its controller fails.
  AddRectangle("Rectangle2");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle2", "[Msg]"));
  fake::CompleteEnvironment(1, true);
  platform::PumpMessages();
  fake::CompleteController(0, false);
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[1].webView);
  EXPECT_TRUE(scene::SharedEnvironment());
}

TEST_F(SceneRenderer, AFailedEnvironmentWithAReasonShowsItInOneBoxHoweverManyScenesWaited) {
  fake::Fake().autoComplete = false;
  fake::Fake().environmentFailure = u"Chromium could not start: exit status 3\n\nno display \u00e9";
  AddRectangle("Rectangle1");
  AddRectangle("Rectangle2");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg1]"));
  ASSERT_TRUE(scene::CreateRenderer("Rectangle2", "[Msg2]"));
  fake::CompleteEnvironment(0, false);
  fake::CompleteEnvironment(1, false);
  platform::PumpMessages();
  const auto log = platform::sim::MessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Chromium could not start: exit status 3\n\nno display \xC3\xA9");
  EXPECT_EQ(log[0].title, "Veyra");
  EXPECT_EQ(log[0].owner, 77u);
  EXPECT_EQ(log[0].icon, platform::MessageIcon::Error);
  EXPECT_TRUE(fake::Fake().controllerRequests.empty());
}

TEST_F(SceneRenderer, CompletionForASceneThatIsGoneIsClosedAndDropped) {
  fake::Fake().autoComplete = false;
  AddRectangle("Old");
  ASSERT_TRUE(scene::CreateRenderer("Old", "[OldMsg]"));
  fake::CompleteEnvironment(0, true);
  platform::PumpMessages();
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 1u);

  // The scene is removed and its slot taken by another rectangle before the controller comes.
  scene::DestroyScene(0);
  AddRectangle("New");
  ASSERT_TRUE(scene::CreateRenderer("New", "[NewMsg]"));
  ASSERT_EQ(scene::FindScene("New"), 0);
  fake::CompleteController(0, true);  // the old scene's
  platform::PumpMessages();
  browser::Controller* stale = fake::Fake().controllers[0].get();
  EXPECT_EQ(stale->closeCalls, 1);
  EXPECT_EQ(stale->refs, 0);
  EXPECT_FALSE(scene::Scenes()[0].controller);
  EXPECT_TRUE(stale->webView->handlers.empty());

  fake::CompleteController(1, true);  // the new scene's
  platform::PumpMessages();
  EXPECT_EQ(scene::Scenes()[0].controller.get(), fake::Fake().controllers[1].get());

  // An environment that arrives for a scene that is gone is kept but asks for no controller.
  AddRectangle("Third");
  scene::SharedEnvironment().reset();
  ASSERT_TRUE(scene::CreateRenderer("Third", nullptr));
  scene::DestroyScene(scene::FindScene("Third"));
  fake::CompleteEnvironment(1, true);
  platform::PumpMessages();
  EXPECT_TRUE(scene::SharedEnvironment());
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 2u);
}

TEST_F(SceneRenderer, MessagesOfAForgottenBrowserDoNotReachTheSlotsNextScene) {
  browser::WebView* old = CreateLiveScene("Old", "[OldMsg]");
  hostlink::Host().shutdown = true;  // removal now forgets the browser, which lives on
  scene::DestroyScene(0);
  hostlink::Host().shutdown = false;
  CreateLiveScene("New", "[NewMsg]");
  fake::PostPageMessage(old, std::u16string(u"ready"));
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[0].ready);
  EXPECT_TRUE(Writes().empty());
}

}  // namespace
