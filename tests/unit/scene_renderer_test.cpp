// Renderer creation: refusals, the two completions, page deployment and the page messages.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/utf.h"
#include "page/messages.h"
#include "page/page_libraries.h"
#include "scene/page_deploy.h"
#include "scene/page_from_text.h"
#include "scene/scene_errors.h"
#include "scene_host_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr char16_t kPageUrl[] = u"https://scene.veyra.example/index.html";

// The page from text, served from memory at the page's address and navigated to there (never
// shown as a text document, whose origin reads no file host).
bool ShownFromText(const browser::WebView& webView) {
  // BuildScenePage gives the page for showing from text; the file deployed to the cache folder is
  // compared with BuildServedScenePage instead, so the two must not be swapped in these checks.
  const std::vector<std::pair<std::u16string, std::string>> served{{kPageUrl, scene::BuildScenePage()}};
  // The comparison is exact: one served text, one navigation and no text document. A scene that
  // tried the deployed page first and then fell back with a second navigation would not pass.
  return webView.servedTexts == served && webView.navigations == std::vector<std::u16string>{kPageUrl} &&
         webView.documents.empty();
}

// Fixture that gives each test a temporary folder and a D: drive of its own on the real disk, so
// that deployment can be checked by reading back the files it wrote.
class SceneRenderer : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders;
    // within one process the tests reuse the path, which TearDown empties.
    temp_ = fs::temp_directory_path() / ("veyra-renderer-" + std::to_string(getpid()));
    fs::create_directories(temp_ / "drive-d");
    platform::sim::SetTempFolder(base::Utf8ToWide((temp_.string() + "/").c_str()));
    platform::sim::SetDriveFolder('D', (temp_ / "drive-d").string());
  }
  // The base fixture is torn down first, while the folders its scenes were given still exist. The
  // simulated folders are process-wide settings and are cleared so that they do not reach the next
  // test.
  void TearDown() override {
    SceneHostTest::TearDown();
    platform::sim::SetTempFolder(u"");
    platform::sim::SetDriveFolder('D', "");
    fs::remove_all(temp_);
  }
  // A file that cannot be opened reads as an empty string, so a page that was not deployed shows
  // up as a failed comparison.
  static std::string FileAt(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  std::string PageFile() const { return FileAt(temp_ / "VeyraPlugin" / "index.html"); }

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
      // The row without a runtime answers with the real window, so that the missing runtime is the
      // one reason left to refuse; its "1" is never used as an answer.
      host_objects::SetRectangleAnswer("Rectangle1", c.runtime ? c.answer : std::to_string(window));
    } else {
      hostlink::Host().interfaceAccess = nullptr;
    }
    EXPECT_FALSE(scene::CreateRenderer("Rectangle1", "[Msg]")) << c.text;
    const auto log = platform::sim::MessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, c.text);
    EXPECT_EQ(log[0].title, "Veyra");
    EXPECT_EQ(log[0].icon, c.icon);
    // A refusal comes before a slot is taken and before a browser environment is asked for, so
    // neither has to be undone.
    EXPECT_EQ(scene::FindScene("Rectangle1"), -1);
    EXPECT_TRUE(fake::Fake().environmentRequests.empty());
  }
}

TEST_F(SceneRenderer, WindowAnswerIsReadAsASignedDecimalNumber) {
  const platform::Window window = AddRectangle("Rectangle1");
  // Leading blanks and a plus sign are accepted and reading stops at the first character that is
  // no digit: for window 5 the answer "  +5xyz" gives 5. The "abc" of the refusals has no digits
  // to read and names no window.
  host_objects::SetRectangleAnswer("Rectangle1", "  +" + std::to_string(window) + "xyz");
  EXPECT_TRUE(scene::CreateRenderer("Rectangle1", nullptr));
  EXPECT_EQ(scene::Scenes()[0].rectWindow, window);
}

TEST_F(SceneRenderer, ControllerCompletionSetsUpTheSceneAndServesThePage) {
  const platform::Window window = AddRectangle("Rectangle1", 320, 200);
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
  EXPECT_STREQ(scene::Scenes()[0].rectName, "Rectangle1");
  EXPECT_FALSE(scene::Scenes()[0].webView);  // asynchronous: nothing before the pump
  platform::PumpMessages();

  // A single pump carries the creation through both completions, the environment's and then the
  // controller's, because the fake completes requests by itself unless autoComplete is off.
  ASSERT_EQ(fake::Fake().environmentRequests.size(), 1u);
  // The arguments are compared whole, so a switch that is added, dropped or moved has to be
  // changed here as well.
  EXPECT_EQ(fake::Fake().environmentRequests[0].arguments,
            u"--disable-features=BlockInsecurePrivateNetworkRequests,PrivateNetworkAccessRespectPreflightResults,"
            u"LocalNetworkAccessChecks");
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 1u);
  EXPECT_EQ(fake::Fake().controllerRequests[0].parent, window);

  browser::WebView* webView = scene::Scenes()[0].webView.get();
  ASSERT_NE(webView, nullptr);
  EXPECT_EQ(webView->controller->width, 320);
  EXPECT_EQ(webView->controller->height, 200);
  EXPECT_TRUE(webView->controller->visible);
  EXPECT_EQ(webView->handlers.size(), 1u);

  // Drive hosts, as file hosts, for the roots that exist (C: is "/", D: the test folder), and
  // the page host.
  const std::u16string cache = base::Utf8ToWide((temp_.string() + "/VeyraPlugin/").c_str());
  ASSERT_EQ(webView->fileHosts.size(), 2u);
  EXPECT_EQ(webView->fileHosts[0].first, u"veyra-drive-c");
  EXPECT_EQ(webView->fileHosts[1].first, u"veyra-drive-d");
  EXPECT_EQ(webView->fileHosts[1].second, platform::DriveRootFolder('D'));
  // Drive roots go to fileHosts, so the page's host is the sole entry in mappings; the cache
  // folder it points to carries a closing slash.
  ASSERT_EQ(webView->mappings.size(), 1u);
  EXPECT_EQ(webView->mappings[0], std::make_pair(std::u16string(u"scene.veyra.example"), cache));
  EXPECT_EQ(scene::CacheFolder(), cache);

  EXPECT_TRUE(scene::Scenes()[0].pageServed);
  EXPECT_EQ(webView->navigations, std::vector<std::u16string>{u"https://scene.veyra.example/index.html"});
  EXPECT_TRUE(webView->documents.empty());
  EXPECT_EQ(PageFile(), scene::BuildServedScenePage());
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    // The library paths start with a slash, which substr(1) drops: joining a filesystem path with
    // an absolute one would discard the temporary folder and look below the root.
    EXPECT_EQ(FileAt(temp_ / "VeyraPlugin" / std::string(file.path.substr(1))), file.bytes) << file.path;
  }
}

TEST_F(SceneRenderer, LaterScenesShareTheEnvironmentAndRewriteOnlyWhatDiffers) {
  CreateLiveScene("Rectangle1");
  const fs::path page = temp_ / "VeyraPlugin" / "index.html";
  const fs::path three = temp_ / "VeyraPlugin" / "ajax/libs/three.js/r128/three.min.js";
  // The temporary stream closes at the end of this statement, so the stale bytes are on disk
  // before the second scene compares the file.
  std::ofstream(page) << "stale";
  // A file that is written under another name and moved into place gets a new inode, so an
  // unchanged number shows that the library was left alone. lstat looks at the path itself and
  // does not follow a link.
  const auto inodeOf = [](const fs::path& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_ino;
  };
  const ino_t threeBefore = inodeOf(three);
  CreateLiveScene("Rectangle2");
  EXPECT_EQ(fake::Fake().environmentRequests.size(), 1u);
  ASSERT_EQ(fake::Fake().controllerRequests.size(), 2u);
  // The second controller is asked of the first scene's environment, which is why two scenes still
  // count one environment request.
  EXPECT_EQ(fake::Fake().controllerRequests[1].environment, fake::Fake().environments[0].get());
  EXPECT_EQ(PageFile(), scene::BuildServedScenePage());
  EXPECT_EQ(inodeOf(three), threeBefore);  // the same bytes: not written again
  // Nothing is left beside the files but the files.
  for (const auto& entry : fs::recursive_directory_iterator(temp_ / "VeyraPlugin")) {
    // New bytes are first written under a name that contains ".new-"; one found here would be a
    // leftover of an unfinished replacement.
    EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
  }
}

TEST_F(SceneRenderer, LinksPlantedAtThePagesPathsAreReplacedNotWrittenThrough) {
  const fs::path cache = temp_ / "VeyraPlugin";
  const fs::path victim = temp_ / "victim.txt";
  const fs::path three = cache / "ajax/libs/three.js/r128/three.min.js";
  fs::create_directories(three.parent_path());
  std::ofstream(victim) << "keep";
  // Opening either path for writing would follow its link and overwrite the "keep" in victim.txt.
  // The deployment has to put a new file in the link's place.
  fs::create_symlink(victim, cache / "index.html");
  fs::create_symlink(victim, three);

  CreateLiveScene("Rectangle1");
  EXPECT_EQ(FileAt(victim), "keep");
  EXPECT_FALSE(fs::is_symlink(cache / "index.html"));
  EXPECT_FALSE(fs::is_symlink(three));
  EXPECT_EQ(PageFile(), scene::BuildServedScenePage());
  // FileAt follows links, so the content alone would prove little; the is_symlink checks above
  // make it count. LibraryFiles()[0] is taken to be three.min.js, so reordering that list affects
  // this line.
  EXPECT_EQ(FileAt(three), page::LibraryFiles()[0].bytes);
  EXPECT_TRUE(scene::Scenes()[0].pageServed);
}

TEST_F(SceneRenderer, ACacheFolderThatCannotBeWrittenOrLeadsThroughALinkGivesThePageAsText) {
  // A link at any folder of the cache is refused, never written through; whatever keeps the
  // page from being written leaves the scene the page from text, so it still becomes ready.
  const fs::path cache = temp_ / "VeyraPlugin";
  const fs::path elsewhere = temp_ / "elsewhere";
  const struct {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"the cache folder is a link", [&] { fs::create_directory_symlink(elsewhere, cache); }},
      {"a library folder is a link",
       [&] {
         fs::create_directories(cache / "ajax");
         fs::create_directory_symlink(elsewhere, cache / "ajax" / "libs");
       }},
      {"a deep library folder is a link",
       [&] {
         fs::create_directories(cache / "npm");
         fs::create_directory_symlink(elsewhere, cache / "npm" / "three@0.128.0");
       }},
      {"a file stands at the cache folder", [&] { std::ofstream(cache) << "not a folder"; }},
  };
  // The scenes of earlier cases stay alive, so case n gets a rectangle of its own and lands in
  // slot n, counted from 0.
  int slot = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all deletes a link itself and not what it points to, so the link of the previous case
    // goes here and its target is cleared by the next line.
    fs::remove_all(cache);
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    c.plant();
    const std::string rect = "Rectangle" + std::to_string(slot + 1);
    browser::WebView* webView = CreateLiveScene(rect);
    ASSERT_NE(webView, nullptr);
    // An empty target shows that nothing was written through the link, not even a folder on the
    // way to a library file.
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_FALSE(scene::Scenes()[slot].pageServed);
    EXPECT_TRUE(ShownFromText(*webView));
    for (const auto& mapping : webView->mappings) EXPECT_NE(mapping.first, u"scene.veyra.example");
    ++slot;
  }
  // One box for them all, naming both folders tried and why each failed.
  const auto log = platform::sim::MessageLog();
  ASSERT_EQ(log.size(), 1u);
  // Joining with an empty path adds the closing slash, which makes the folder read here as it does
  // in the box.
  EXPECT_EQ(log[0].text, std::string(scene::kNoCacheFolderText) + "\n" + (cache / "").string() +
                             ": a file could not be written there (the disk may be full, or something else may "
                             "stand in the folder's place)\nThe local application data folder: the system names "
                             "no such folder");
  EXPECT_EQ(log[0].icon, platform::MessageIcon::Warning);
}

TEST_F(SceneRenderer, ATemporaryFolderThatCannotBeUsedLeavesThePageToTheLocalDataFolder) {
  const fs::path local = LocalDataFolder();
  fs::create_directories(local);
  const auto plantFile = [&] { std::ofstream(temp_ / "VeyraPlugin") << "not a folder"; };
  // The 200 letters push the deployed paths past the limit. With /tmp/veyra-renderer-1234/ as the
  // base (25 units), 201 for the long folder, 12 for VeyraPlugin/ and 36 for the three.min.js path
  // come to 274, over 260.
  const auto makeTooLong = [&] {
    const std::string folder = temp_.string() + "/" + std::string(200, 't') + "/";
    // The folder really exists, so its length is what rules it out and not its absence.
    fs::create_directories(folder);
    platform::sim::SetTempFolder(base::Utf8ToWide(folder.c_str()));
  };
  int slot = 0;
  // The two lambdas have different types, and an initializer list needs one type for its elements,
  // hence the explicit std::function around each.
  for (const std::function<void()>& spoil : {std::function<void()>(plantFile), std::function<void()>(makeTooLong)}) {
    spoil();
    const std::string rect = "Rectangle" + std::to_string(slot + 1);
    browser::WebView* webView = CreateLiveScene(rect);
    ASSERT_NE(webView, nullptr);
    EXPECT_TRUE(scene::Scenes()[slot].pageServed);
    EXPECT_EQ(FileAt(local / "VeyraPlugin" / "index.html"), scene::BuildServedScenePage());
    EXPECT_EQ(FileAt(local / "VeyraPlugin" / "ajax/libs/three.js/r128/three.min.js"), page::LibraryFiles()[0].bytes);
    EXPECT_EQ(scene::CacheFolder(), base::Utf8ToWide(((local / "VeyraPlugin").string() + "/").c_str()));
    bool mapped = false;
    // The drive hosts do not matter here; it is enough that one mapping ties the page's host to
    // the folder that was finally used.
    for (const auto& [host, folder] : webView->mappings)
      mapped = mapped || (host == u"scene.veyra.example" && folder == scene::CacheFolder());
    EXPECT_TRUE(mapped);
    ++slot;
  }
  // Falling back to the local folder is silent: the box belongs to the case where both folders
  // fail.
  EXPECT_TRUE(platform::sim::MessageLog().empty());
  // This fixture's TearDown removes only temp_, so the local data folder has to be removed here.
  fs::remove_all(local);
}

// Served from memory at the page's own address, so that its document is the page host's.
TEST_F(SceneRenderer, WithoutHostMappingThePageTextIsServedAtThePageAddress) {
  fake::Fake().canMapHosts = false;
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  ASSERT_NE(webView, nullptr);
  EXPECT_TRUE(webView->mappings.empty());
  EXPECT_TRUE(webView->fileHosts.empty());
  EXPECT_TRUE(ShownFromText(*webView));
  EXPECT_FALSE(scene::Scenes()[0].pageServed);
  // Without a host mapping a deployed file could not be reached at the page's address, so none is
  // written.
  EXPECT_FALSE(fs::exists(temp_ / "VeyraPlugin" / "index.html"));
}

TEST_F(SceneRenderer, WithoutAnAbsoluteCacheFolderThatFitsThePageIsShownFromText) {
  // The longest deployed path below the cache folder, with the folder and its terminator, must
  // fit in 260 units.
  std::size_t longest = 0;
  // The leading slash of a library path is not counted, since the folder before it already ends in
  // one.
  for (const page::LibraryFile& file : page::LibraryFiles()) longest = std::max(longest, file.path.size() - 1);
  // Works backwards from the limit. If the longest path had 36 units, the folder could have 260 -
  // 1 - 36 - 12 = 211: then 211 + 12 + 36 is 259, and the terminator fills the last unit.
  const std::size_t folderUnits = 260 - 1 - longest - std::string("VeyraPlugin/").size();
  // Pads the test folder with t until the whole name, closing slash included, has exactly the
  // given length. For a base of 25 and 211 units that is 185 letters: 25 + 185 + 1.
  const auto folderOf = [&](std::size_t units) {
    const std::string base = temp_.string() + "/";
    return base + std::string(units - base.size() - 1, 't') + "/";
  };
  // One unit too many, the exact fit and a folder that is not absolute; the first two rows pin the
  // limit from both sides.
  const struct {
    std::string temp;
    bool served;
  } cases[] = {
      {folderOf(folderUnits + 1), false},
      {folderOf(folderUnits), true},
      {"relative-temp/", false},
  };
  const fs::path relative = fs::current_path() / "relative-temp";
  int slot = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.temp);
    if (c.served) fs::create_directories(c.temp);
    platform::sim::SetTempFolder(base::Utf8ToWide(c.temp.c_str()));
    const std::string rect = "Rectangle" + std::to_string(slot + 1);
    browser::WebView* webView = CreateLiveScene(rect.c_str());
    ASSERT_NE(webView, nullptr);
    EXPECT_EQ(scene::Scenes()[slot].pageServed, c.served);
    EXPECT_EQ(ShownFromText(*webView), !c.served);
    // The address is the same whether the page comes from the folder or from memory, so the way it
    // was served has to be told from the other checks.
    EXPECT_EQ(webView->navigations, std::vector<std::u16string>{kPageUrl});
    if (!c.served) {
      for (const auto& mapping : webView->mappings) EXPECT_NE(mapping.first, u"scene.veyra.example");
    }
    EXPECT_EQ(scene::CacheFolder().empty(), !c.served);
    ++slot;
  }
  // A relative folder would be resolved against the current directory, and a deployment there
  // would leave this path behind.
  EXPECT_FALSE(fs::exists(relative));
}

TEST_F(SceneRenderer, PageMessagesReachTheMessageVariableWhole) {
  browser::WebView* webView = CreateLiveScene("Rectangle1", "[SceneMsg]");
  const std::u16string longMessage(3000, u'm');
  fake::PostPageMessage(webView, std::u16string(u"loading:box"));
  fake::PostPageMessage(webView, std::nullopt);  // not a string: ignored
  fake::PostPageMessage(webView, std::u16string(u"Ready"));
  fake::PostPageMessage(webView, base::Utf8ToWide(page::messages::kReady));
  fake::PostPageMessage(webView, std::u16string(u"caf\u00e9"));
  fake::PostPageMessage(webView, longMessage);
  platform::PumpMessages();
  EXPECT_TRUE(scene::Scenes()[0].ready);
  // The writes come in the order of posting and there is no entry for the message without a
  // string. "Ready" is passed on like other text, the é arrives as the UTF-8 bytes C3 A9, and the
  // 3000 characters are not cut.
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
  // Pumped before the real message is posted, so that a wrong match on "Ready" would already show
  // in the flag.
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[0].ready);  // the comparison is case-sensitive
  fake::PostPageMessage(webView, base::Utf8ToWide(page::messages::kReady));
  platform::PumpMessages();
  EXPECT_TRUE(scene::Scenes()[0].ready);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(SceneRenderer, FailedCompletionsLeaveTheSlotTakenWithoutBrowserAndItsActionsFailAtOnce) {
  // With autoComplete off the test finishes each request by hand: the index is the request's place
  // in its list and the flag says whether it succeeded.
  fake::Fake().autoComplete = false;
  AddRectangle("Rectangle1");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
  fake::CompleteEnvironment(0, false);
  platform::PumpMessages();
  EXPECT_TRUE(fake::Fake().controllerRequests.empty());
  // The slot stays taken after the failure, so an action finds its scene and is refused there,
  // without waiting for a ready that cannot come.
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);
  EXPECT_FALSE(scene::Scenes()[0].webView);
  EXPECT_TRUE(platform::sim::MessageLog().empty());  // silent
  CountRounds([](int) {});
  EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "1", "[R]"));
  EXPECT_EQ(Rounds(), 0);  // no ready wait for a browser that will not come

  // The next scene starts an environment of its own; its controller fails.
  AddRectangle("Rectangle2");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle2", "[Msg]"));
  // Index 1, because the failed environment was not kept and the second scene had to ask again.
  // The controller completed next has index 0, as the first scene never got as far as asking for
  // one.
  fake::CompleteEnvironment(1, true);
  platform::PumpMessages();
  fake::CompleteController(0, false);
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[1].webView);
  EXPECT_TRUE(scene::SharedEnvironment());
  // Rounds() goes on counting from the first half of the test, so the check is that the count does
  // not grow.
  const int rounds = Rounds();
  EXPECT_FALSE(scene::ExecuteJS("Rectangle2", "1", "[R]"));
  EXPECT_EQ(Rounds(), rounds);
}

TEST_F(SceneRenderer, AFailedEnvironmentWithAReasonShowsItInOneBoxHoweverManyScenesWaited) {
  fake::Fake().autoComplete = false;
  fake::Fake().environmentFailure = u"Chromium could not start: exit status 3\n\nno display \u00e9";
  AddRectangle("Rectangle1");
  AddRectangle("Rectangle2");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg1]"));
  // No environment has arrived yet, so the second scene makes a request of its own instead of
  // sharing. That gives two failures with the same reason, and they must end in one box.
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
  // The new scene sits in the slot the old controller was asked for, so the slot number alone
  // cannot tell whose completion arrives.
  ASSERT_EQ(scene::FindScene("New"), 0);
  fake::CompleteController(0, true);  // the old scene's
  platform::PumpMessages();
  browser::Controller* stale = fake::Fake().controllers[0].get();
  EXPECT_EQ(stale->closeCalls, 1);
  EXPECT_EQ(stale->refs, 0);
  EXPECT_FALSE(scene::Scenes()[0].controller);
  // No message handler was attached to the stale page, so what it posts cannot reach the new
  // scene.
  EXPECT_TRUE(stale->webView->handlers.empty());

  fake::CompleteController(1, true);  // the new scene's
  platform::PumpMessages();
  EXPECT_EQ(scene::Scenes()[0].controller.get(), fake::Fake().controllers[1].get());

  // An environment that arrives for a scene that is gone is kept but asks for no controller.
  AddRectangle("Third");
  // Dropping the shared environment makes the next creation ask for another one, which becomes
  // request 1.
  scene::SharedEnvironment().reset();
  ASSERT_TRUE(scene::CreateRenderer("Third", nullptr));
  scene::DestroyScene(scene::FindScene("Third"));
  fake::CompleteEnvironment(1, true);
  platform::PumpMessages();
  EXPECT_TRUE(scene::SharedEnvironment());
  // The two requests are those of "Old" and "New"; the late environment added none for "Third".
  EXPECT_EQ(fake::Fake().controllerRequests.size(), 2u);
}

TEST_F(SceneRenderer, MessagesOfAForgottenBrowserDoNotReachTheSlotsNextScene) {
  browser::WebView* old = CreateLiveScene("Old", "[OldMsg]");
  hostlink::Host().shutdown = true;  // removal now forgets the browser, which lives on
  scene::DestroyScene(0);
  hostlink::Host().shutdown = false;
  CreateLiveScene("New", "[NewMsg]");
  // The old page still has its handler, and its scene's slot 0 now belongs to "New". Matching by
  // slot alone would mark the new scene ready and write to [NewMsg].
  fake::PostPageMessage(old, base::Utf8ToWide(page::messages::kReady));
  platform::PumpMessages();
  EXPECT_FALSE(scene::Scenes()[0].ready);
  EXPECT_TRUE(Writes().empty());
}

}  // namespace
