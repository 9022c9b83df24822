// A scene whose page ends: told once in its message variable, its actions fail at once, and
// creating it again makes a fresh scene (from a new environment when the browser went away).
#include <string>
#include <vector>

#include "scene/page_end.h"
#include "scene_host_fixture.h"

namespace {

class ScenePageEnd : public SceneHostTest {
 protected:
  // A ready scene's page ends beside another scene; `environments` is the count of
  // environment creations once the scene is made again.
  void EndAndCreateAgain(browser::PageEnd end, const char* message, std::size_t environments) {
    browser::WebView* dead = CreateReadyScene("Rectangle1", "[Msg]");
    browser::WebView* other = CreateReadyScene("Rectangle2", "[Other]");
    ASSERT_TRUE(dead && other);
    Writes().clear();
    fake::EndPage(dead, end);
    fake::EndPage(dead, end);  // a second report of the same end
    platform::PumpMessages();
    EXPECT_EQ(Writes(), (std::vector<Write>{{"[Msg]", message}}));
    EXPECT_TRUE(platform::sim::MessageLog().empty());

    CountRounds([](int) {});
    EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "getPosition('box1')", "[Position]"));
    EXPECT_FALSE(scene::LoadScriptFile("Rectangle1", "/dev/null"));
    EXPECT_EQ(Rounds(), 0);  // no ready wait
    EXPECT_TRUE(dead->scripts.empty());
    EXPECT_TRUE(scene::ExecuteJS("Rectangle2", "1", nullptr));  // the other scene lives on

    ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
    platform::PumpMessages();
    EXPECT_EQ(dead->controller->closeCalls, 1);
    EXPECT_EQ(fake::Fake().environmentRequests.size(), environments);
    ASSERT_EQ(scene::FindScene("Rectangle1"), 0);
    browser::WebView* fresh = scene::Scenes()[0].webView.get();
    ASSERT_NE(fresh, dead);
    fake::PostPageMessage(fresh, std::u16string(u"ready"));
    platform::PumpMessages();
    EXPECT_TRUE(scene::ExecuteJS("Rectangle1", "getPosition('box1')", "[Position]"));
    EXPECT_EQ(fresh->scripts.size(), 1u);
  }
};

TEST_F(ScenePageEnd, ARendererGoneIsToldOnceAndTheSceneIsMadeAgainInTheSameEnvironment) {
  EndAndCreateAgain(browser::PageEnd::kRendererGone, "error:scene_ended:renderer", 1);
}

TEST_F(ScenePageEnd, ABrowserGoneIsToldOnceAndTheSceneIsMadeAgainInANewEnvironment) {
  EndAndCreateAgain(browser::PageEnd::kBrowserGone, "error:scene_ended:browser", 2);
}

TEST_F(ScenePageEnd, APageLeftForAnotherDocumentIsToldOnceAndTheSceneIsMadeAgainInTheSameEnvironment) {
  EndAndCreateAgain(browser::PageEnd::kLeftOwnDocument, "error:scene_ended:navigated", 1);
}

TEST_F(ScenePageEnd, AWaitForReadyEndsWithThePage) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  CountRounds([webView](int round) {
    if (round == 3) fake::EndPage(webView, browser::PageEnd::kRendererGone);
  });
  EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));
  EXPECT_EQ(Rounds(), 3);  // the wait ends in the round that brings the end
  EXPECT_TRUE(webView->scripts.empty());
}

TEST_F(ScenePageEnd, TheEndOfAnEarlierSceneLeavesTheSlotsNextSceneAlone) {
  browser::WebView* old = CreateReadyScene("Rectangle1", "[Msg]");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", "[Msg]"));
  platform::PumpMessages();
  Writes().clear();
  fake::EndPage(old, browser::PageEnd::kRendererGone);
  platform::PumpMessages();
  EXPECT_TRUE(Writes().empty());
  EXPECT_FALSE(scene::Scenes()[0].ended);
}

}  // namespace
