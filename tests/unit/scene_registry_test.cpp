// The scene table: name lookup, the 16-slot limit, name truncation, removal and reset.
#include <string>

#include "scene_host_fixture.h"

namespace {

using SceneRegistry = SceneHostTest;

TEST_F(SceneRegistry, NamesMatchIgnoringOnlyAsciiCase) {
  CreateLiveScene("Rectangle1");
  // The literal is split because a hex escape takes in the hex digits that follow it: written in
  // one piece, \x89 would swallow the c of "cran".
  CreateLiveScene("\xC3\x89" "cran");  // "Écran"
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);
  EXPECT_EQ(scene::FindScene("RECTANGLE1"), 0);
  EXPECT_EQ(scene::FindScene("rectangle1"), 0);
  EXPECT_EQ(scene::FindScene("\xC3\x89" "CRAN"), 1);
  // The bytes 0x89 and 0xA9 differ by 0x20, just as C and c do, so a fold that flipped that bit in
  // non-ASCII bytes too would wrongly find slot 1 here.
  EXPECT_EQ(scene::FindScene("\xC3\xA9" "cran"), -1);  // "écran": non-ASCII case is not folded
  EXPECT_EQ(scene::FindScene("Rectangle"), -1);
  EXPECT_EQ(scene::FindScene("Rectangle12"), -1);
  EXPECT_EQ(scene::FindScene(""), -1);
  EXPECT_EQ(scene::FindScene(nullptr), -1);
}

TEST_F(SceneRegistry, LongNamesAreStoredCutAndFoundByTheirCut) {
  const std::string cut(63, 'r');
  // The 63 bytes of r and the 6 of "-first" make 69. The slot keeps the first 63, and a lookup by
  // the full name or by the cut must reach it.
  const std::string longName = cut + "-first";
  CreateLiveScene(longName);
  EXPECT_EQ(scene::Scenes()[0].rectName, cut);
  EXPECT_EQ(scene::FindScene(longName.c_str()), 0);
  EXPECT_EQ(scene::FindScene(cut.c_str()), 0);
  // 62 of the 63 stored bytes are not enough: cutting long names does not turn the lookup into a
  // prefix match.
  EXPECT_EQ(scene::FindScene(cut.substr(1).c_str()), -1);

  // Created again under its full name, the scene replaces itself in its own slot.
  browser::Controller* old = fake::Fake().controllers[0].get();
  CreateLiveScene(longName);
  EXPECT_EQ(old->closeCalls, 1);
  // A zero rectWindow marks a free slot, so slot 1 still being free shows that the second creation
  // landed in slot 0 again.
  EXPECT_EQ(scene::Scenes()[1].rectWindow, 0u);
  EXPECT_EQ(scene::FindScene(longName.c_str()), 0);
  // Names alike in their first 63 bytes name one scene.
  CreateLiveScene(cut + "-second");
  EXPECT_EQ(scene::Scenes()[1].rectWindow, 0u);

  // A message variable's name is kept whole, however long.
  for (const std::size_t length : {63u, 64u, 300u}) {
    // The lengths stand at the rectangle name's limit of 63, one past it and far past it; two
    // units of each are the brackets. "R" replaces itself in slot 1 on each later pass.
    const std::string variable = "[" + std::string(length - 2, 'v') + "]";
    CreateLiveScene("R", variable.c_str());
    EXPECT_EQ(scene::Scenes()[1].messageVar, variable) << length;
  }
}

TEST_F(SceneRegistry, SixteenScenesLiveAndTheSeventeenthIsRefused) {
  for (int i = 0; i < 16; ++i) ASSERT_NE(CreateLiveScene("Rect" + std::to_string(i)), nullptr);
  AddRectangle("Rect16");
  EXPECT_FALSE(scene::CreateRenderer("Rect16", "[Msg]"));
  const auto log = platform::sim::MessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Max scenes reached.");
  EXPECT_EQ(log[0].title, "Veyra");
  EXPECT_EQ(log[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(log[0].owner, 77u);

  // A rectangle that has a scene gets a new one: the old is removed first.
  browser::Controller* old = fake::Fake().controllers[5].get();
  // The table is full at this point, so the creation can succeed only when slot 5 is freed before
  // a free slot is looked for.
  EXPECT_TRUE(scene::CreateRenderer("Rect5", "[Again]"));
  platform::PumpMessages();
  // The one box is still the refusal of Rect16; the replacement adds none.
  EXPECT_EQ(platform::sim::MessageLog().size(), 1u);
  EXPECT_EQ(old->closeCalls, 1);
  EXPECT_EQ(scene::FindScene("Rect5"), 5);
  EXPECT_EQ(scene::Scenes()[5].messageVar, "[Again]");
  EXPECT_EQ(scene::Scenes()[5].controller.get(), fake::Fake().controllers.back().get());
}

TEST_F(SceneRegistry, DestroySceneClosesThenReleasesAndFreesTheSlot) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  // Both pointers are taken before the removal. The fake keeps its objects after their last
  // reference is gone, so their counts can still be read.
  browser::Controller* controller = webView->controller;
  scene::DestroyScene(0);
  EXPECT_EQ(controller->closeCalls, 1);
  EXPECT_EQ(controller->refs, 0);
  EXPECT_EQ(webView->refs, 0);
  EXPECT_EQ(scene::Scenes()[0].rectWindow, 0u);
  EXPECT_STREQ(scene::Scenes()[0].rectName, "");
  EXPECT_EQ(scene::Scenes()[0].messageVar, "");
  EXPECT_FALSE(scene::Scenes()[0].ready);
  EXPECT_FALSE(scene::Scenes()[0].pageServed);
  EXPECT_EQ(scene::FindScene("Rectangle1"), -1);
  EXPECT_TRUE(Writes().size() == 1 && Writes()[0].second == "ready");  // removal writes nothing

  scene::DestroyScene(0);  // a free slot: cleared again, nothing else
  // 16 and -1 lie just outside the slots 0 to 15 and must be ignored, not used as an index.
  scene::DestroyScene(16);
  scene::DestroyScene(-1);
  EXPECT_EQ(controller->closeCalls, 1);
  EXPECT_EQ(fake::Fake().overReleases, 0);
}

TEST_F(SceneRegistry, AfterTheShutdownMarkRemovalLeavesTheBrowserAlone) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");
  browser::Controller* controller = webView->controller;
  hostlink::Host().shutdown = true;
  scene::DestroyScene(0);
  EXPECT_EQ(controller->closeCalls, 0);
  // The counts stay at 1 although the slot no longer holds the pointers: after the mark the slot
  // forgets its references instead of releasing them.
  EXPECT_EQ(controller->refs, 1);
  EXPECT_EQ(webView->refs, 1);
  EXPECT_EQ(scene::Scenes()[0].rectWindow, 0u);
  EXPECT_FALSE(scene::Scenes()[0].controller);
}

TEST_F(SceneRegistry, ResetReleasesLiveScenesWithoutClosingThem) {
  browser::WebView* first = CreateLiveScene("Rectangle1");
  browser::WebView* second = CreateLiveScene("Rectangle2");
  scene::ResetScenes();
  for (browser::WebView* webView : {first, second}) {
    EXPECT_EQ(webView->controller->closeCalls, 0);
    EXPECT_EQ(webView->controller->refs, 0);
    EXPECT_EQ(webView->refs, 0);
  }
  for (const scene::SceneSlot& slot : scene::Scenes()) EXPECT_EQ(slot.rectWindow, 0u);
  EXPECT_EQ(fake::Fake().overReleases, 0);
}

}  // namespace
