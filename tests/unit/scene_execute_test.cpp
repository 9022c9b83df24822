// Script execution: the ready wait, the hand-over to the browser and the result delivery.
#include <string>
#include <vector>

#include "scene/script_result.h"
#include "scene_host_fixture.h"

namespace {

using SceneExecute = SceneHostTest;

TEST(SceneResultText, JsonStringsAreDecodedIntoTheirTextAndOtherValuesKeptAsTheyStand) {
  const struct {
    const char* json;
    const char* text;
  } cases[] = {
      {"\"1.000\"", "1.000"},
      {"\"\"", ""},
      {"\"a\\\"b\"", "a\"b"},
      {"\"q\\\"x,box\"", "q\"x,box"},
      {"\"line\\nnext\\ttab\\r\"", "line\nnext\ttab\r"},
      {"\"back\\\\slash \\/\"", "back\\slash /"},
      {"\"caf\\u00e9 \\ud83d\\ude00\"", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
      {"\"W\xc3\xbcrfel\"", "W\xc3\xbcrfel"},
      {"\"", "\""},
      {"\"\\ud800\"", "\"\\ud800\""},
      {"42", "42"},
      {"-1.5e-7", "-1.5e-7"},
      {"true", "true"},
      {"false", "false"},
      {"null", "null"},
      {"{\"a\":\"b\"}", "{\"a\":\"b\"}"},
      {"[\"a\",\"b\"]", "[\"a\",\"b\"]"},
  };
  for (const auto& c : cases) EXPECT_EQ(scene::ResultText(c.json), c.text) << c.json;
}

// The scene is named in capitals here and still found, so names are compared without regard to
// case.
TEST_F(SceneExecute, ReadySceneRunsTheScriptAtOnceAndWritesItsValue) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  Writes().clear();
  // Rounds are counted only once this has been called, so even a test that expects none needs it,
  // with a callback that does nothing.
  CountRounds([](int) {});
  ASSERT_TRUE(scene::ExecuteJS("RECTANGLE1", "getPosition('box1')", "[Position]"));
  EXPECT_EQ(Rounds(), 0);  // no wait
  ASSERT_EQ(webView->scripts.size(), 1u);
  EXPECT_EQ(webView->scripts[0].script, u"getPosition('box1')");
  EXPECT_TRUE(Writes().empty());  // the value arrives through the pump

  fake::FinishScript(webView, 0, true, u"\"0.000,0.000,0.000\"");
  platform::PumpMessages();
  EXPECT_EQ(Writes(), (std::vector<Write>{{"[Position]", "0.000,0.000,0.000"}}));
}

// Five scripts are started before any finishes, and only two write. The failed one writes nothing
// although a result came with it, and an empty or null variable name means that no value is
// wanted.
TEST_F(SceneExecute, ResultsAreWrittenWholeOrNotAtAll) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  Writes().clear();
  // At 72 characters with its brackets, the name would show any cut made by a short fixed buffer.
  const std::string longName = "[" + std::string(70, 'n') + "]";
  const std::u16string picture = u"\"data:image/png;base64," + std::u16string(20000, u'A') + u"\"";
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "takeScreenshot()", "[Shot]"));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "fails()", "[Failed]"));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "noValue()", ""));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "noVariable()", nullptr));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "long()", longName.c_str()));
  // The second argument is the script's place in the order of the ExecuteJS calls above, the third
  // whether it succeeded.
  fake::FinishScript(webView, 0, true, picture);
  fake::FinishScript(webView, 1, false, u"\"ignored\"");
  fake::FinishScript(webView, 2, true, u"1");
  fake::FinishScript(webView, 3, true, u"2");
  fake::FinishScript(webView, 4, true, u"[1,2]");
  platform::PumpMessages();
  ASSERT_EQ(Writes().size(), 2u);
  EXPECT_EQ(Writes()[0].first, "[Shot]");
  EXPECT_EQ(Writes()[0].second.size(), 20000u + 22u);  // the data URL, quotes removed
  EXPECT_EQ(Writes()[1], Write(longName, "[1,2]"));    // the variable named whole
}

TEST_F(SceneExecute, ScriptTextIsReadAsUtf8OrElseInTheAnsiCodePageUpToItsFirstNul) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  // The explicit length of 35 carries the NUL and "ignored" into the string; the script is the 27
  // bytes before them.
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", std::string("createText('t','caf\xC3\xA9 \xE2\x82\xAC')\0ignored", 35), nullptr));
  // An 8-bit host's text (code page 1252 in the stand-in): not UTF-8, so read in that code page.
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "createText('t','caf\xE9 \x80')", nullptr));
  EXPECT_EQ(webView->scripts.at(0).script, u"createText('t','caf\u00e9 \u20ac')");
  EXPECT_EQ(webView->scripts.at(1).script, u"createText('t','caf\u00e9 \u20ac')");
}

// Both an unknown name and a null one fail before any round is pumped, and no message box is
// shown.
TEST_F(SceneExecute, UnknownSceneIsRefusedWithoutWaiting) {
  CreateReadyScene("Rectangle1");
  CountRounds([](int) {});
  EXPECT_FALSE(scene::ExecuteJS("Rectangle2", "1", "[R]"));
  EXPECT_FALSE(scene::ExecuteJS(nullptr, "1", "[R]"));
  EXPECT_EQ(Rounds(), 0);
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

TEST_F(SceneExecute, WaitStopsInTheRoundThatBringsReady) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  CountRounds([webView](int round) {
    if (round == 5) fake::PostPageMessage(webView, std::u16string(u"ready"));
  });
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));
  EXPECT_EQ(Rounds(), 5);
  // Ready arrives inside round 5, so only rounds 1 to 4 are followed by a pause. The fixture
  // records the pauses instead of sleeping.
  EXPECT_EQ(Pauses(), std::vector<unsigned>(4, 10));  // a pause between rounds, none after ready
  EXPECT_EQ(webView->scripts.size(), 1u);

  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));  // ready now: no wait
  EXPECT_EQ(Rounds(), 5);
}

TEST_F(SceneExecute, WaitGivesUpAfterAThousandRoundsAndStillSendsTheScript) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  CountRounds([](int) {});
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));
  EXPECT_EQ(Rounds(), 1000);
  // Unlike a wait that succeeds, this one pauses after its last round too, hence as many pauses as
  // rounds.
  EXPECT_EQ(Pauses(), std::vector<unsigned>(1000, 10));  // ten seconds in all
  EXPECT_EQ(webView->scripts.size(), 1u);
  // Giving up does not mark the scene ready; the script is sent all the same.
  EXPECT_FALSE(scene::Scenes()[0].ready);
}

// ExecuteJS pumps messages while it waits, so its scene can vanish under it and must be looked at
// again after each round. The view is read here after its scene is gone, which relies on the fake
// browser keeping it.
TEST_F(SceneExecute, SceneRemovedDuringTheWaitGetsNoScript) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  CountRounds([](int round) {
    if (round == 3) scene::DestroyScene(scene::FindScene("Rectangle1"));
  });
  EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));
  EXPECT_EQ(Rounds(), 3);  // the wait ends with its scene
  EXPECT_TRUE(webView->scripts.empty());
}

// The new scene has the old one's name and its slot 0, so neither tells them apart. The wait has
// to notice the change by something else, or the script would reach the wrong page.
TEST_F(SceneExecute, SceneRecreatedDuringTheWaitGetsNoScriptMeantForTheOldOne) {
  browser::WebView* old = CreateLiveScene("Rectangle1");
  CountRounds([](int round) {
    if (round == 2) scene::CreateRenderer("Rectangle1", "[Msg]");  // a nested action, same slot
  });
  EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "clearScene()", nullptr));
  EXPECT_EQ(Rounds(), 2);
  // Shows that the slot really was used again; otherwise the test would not cover the case it is
  // meant for.
  ASSERT_EQ(scene::FindScene("Rectangle1"), 0);
  ASSERT_NE(scene::Scenes()[0].webView.get(), old);
  EXPECT_TRUE(old->scripts.empty());
  EXPECT_TRUE(scene::Scenes()[0].webView.get()->scripts.empty());
}

}  // namespace
