// RunAction against a live scene over the scripted fake browser: what reaches the page, what
// comes back into host variables, and the scene and file operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "actions/dispatcher.h"
#include "actions_slots.h"
#include "catalogue/action_ids.h"
#include "fake_browser.h"
#include "host/exports.h"
#include "ids_without_action.h"
#include "hostlink/host_context.h"
#include "platform/posix/sim.h"
#include "rectangle_objects.h"
#include "scene/scene_api.h"

namespace {

using namespace catalogue::ids;

// Global because the host callbacks are plain functions with no context argument. SetUp clears it,
// so nothing carries over between tests.
std::map<std::string, std::string> variables;

// Turns the helper's bool into the 1 or 0 that the host's callback type returns.
unsigned char VEYRA_STDCALL AnswerWindowQuery(std::int32_t code, char** buffer) {
  return host_objects::AnswerWindowQuery(code, buffer) ? 1 : 0;
}

// The last write to a name wins, so a test sees the final value and not how often it was written.
void VEYRA_STDCALL RecordVariable(const char* name, const char* value) { variables[name] = value; }

// Results and page messages reach `variables` only while messages are pumped. The number of rounds
// is fixed, so an answer that never comes ends in a failed expectation and not in an endless wait.
void PumpRounds() {
  for (int round = 0; round < 5; ++round) platform::PumpMessages();
}

// Gives each test one live scene, "Rectangle1", whose page has already reported "ready". If an
// ASSERT in SetUp fails, gtest skips the test body but still runs TearDown.
class ActionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::ShutdownSceneHosting();  // drops references to a previous test's fake objects
    fake::ResetFake();
    platform::sim::ClearMessageLog();
    variables.clear();
    window_ = platform::sim::CreateHostWindow(640, 480);
    host_objects::ClearRectangleObjects();
    host_objects::AddRectangleObject("Rectangle1", window_);
    hostlink::Host().interfaceAccess = AnswerWindowQuery;
    // Must be set before the scene is created, since the "ready" message below can only be
    // recorded through it.
    hostlink::Host().setVariable = RecordVariable;

    // Slot 1 names the variable that receives the page's messages.
    SlotArray create{"Rectangle1", "[SceneMsg]"};
    actions::RunAction(kCreate, create.get());
    PumpRounds();
    ASSERT_EQ(fake::Fake().webViews.size(), 1u);
    webView_ = fake::Fake().webViews[0].get();
    // The test plays the page's part and posts the message itself. As a result [SceneMsg] is
    // already in `variables` when a test body starts, which matters to tests that count the
    // entries.
    fake::PostPageMessage(webView_, std::u16string(u"ready"));
    PumpRounds();
    ASSERT_EQ(variables["[SceneMsg]"], "ready");
  }

  // The scene is shut down first, while the callbacks and the window it was created with still
  // exist.
  void TearDown() override {
    scene::ShutdownSceneHosting();
    hostlink::Host().interfaceAccess = nullptr;
    hostlink::Host().setVariable = nullptr;
    platform::sim::DestroyHostWindow(window_);
  }

  // Refers to the live list, so a later call to RunAction shows up in it without fetching it
  // again.
  const std::vector<browser::WebView::ScriptRun>& Scripts() const { return webView_->scripts; }

  platform::Window window_ = 0;
  browser::WebView* webView_ = nullptr;
};

// Slot 0 alone picks the scene. A name without a scene and an array of seven null slots both leave
// the count at 1.
TEST_F(ActionRun, CommandReachesTheSceneOfSlotZero) {
  SlotArray slots{"Rectangle1", "box1", "1", "1", "1", "ff0000"};
  actions::RunAction(kCreateBox, slots.get());
  ASSERT_EQ(Scripts().size(), 1u);
  EXPECT_EQ(Scripts()[0].script, u"createBox('box1','1','1','1','ff0000',0,0,0)");

  SlotArray other{"Rectangle2", "box2"};
  actions::RunAction(kCreateBox, other.get());
  SlotArray none{};
  actions::RunAction(kCreateBox, none.get());
  EXPECT_EQ(Scripts().size(), 1u) << "no scene of that name: nothing runs";
}

// Both calls run the same script, so the variable name travels beside the script and not in it.
// Their answers differ on purpose: if the unnamed call's result were stored in [Position], it
// would read 9.000 and not 0.000.
TEST_F(ActionRun, ResultReachesTheNamedVariableOnlyWhenOneIsNamed) {
  SlotArray named{"Rectangle1", "box1", "[Position]"};
  actions::RunAction(kGetPosition, named.get());
  SlotArray unnamed{"Rectangle1", "box1"};
  actions::RunAction(kGetPosition, unnamed.get());
  ASSERT_EQ(Scripts().size(), 2u);
  EXPECT_EQ(Scripts()[0].script, u"getPosition('box1')");
  EXPECT_EQ(Scripts()[1].script, u"getPosition('box1')");

  // Uses `count` because operator[] would create the entry it looks up.
  EXPECT_EQ(variables.count("[Position]"), 0u) << "nothing is written before messages are pumped";
  // The browser answers in JSON, so the text arrives in double quotes, and the variable must
  // receive it without them.
  fake::FinishScript(webView_, 0, true, u"\"0.000,0.000,0.000\"");
  fake::FinishScript(webView_, 1, true, u"\"9.000,9.000,9.000\"");
  PumpRounds();
  EXPECT_EQ(variables["[Position]"], "0.000,0.000,0.000");
  EXPECT_EQ(variables.size(), 2u) << "only [SceneMsg] and [Position]";
}

// Checks length and the step from UTF-8 to UTF-16 together. One piece is 25 bytes but 24 UTF-16
// units, because é takes two bytes and one unit. After 4096 pieces the script has 102400 bytes,
// and 98304 units must arrive.
TEST_F(ActionRun, LongScriptAndLongNameArriveExactly) {
  std::string script;
  std::u16string wideScript;
  while (script.size() < 100 * 1024) {
    script += "objects['a\\'b']=\"caf\xC3\xA9\";\n";
    wideScript += u"objects['a\\'b']=\"caf\u00e9\";\n";
  }
  SlotArray execute{"Rectangle1", script.c_str(), "[Out]"};
  actions::RunAction(kExecute, execute.get());

  const std::string name(100 * 1024, 'q');
  SlotArray remove{"Rectangle1", name.c_str()};
  actions::RunAction(kRemove, remove.get());

  ASSERT_EQ(Scripts().size(), 2u);
  EXPECT_EQ(Scripts()[0].script.size(), wideScript.size());
  EXPECT_TRUE(Scripts()[0].script == wideScript);
  const std::u16string wideRemove = u"removeObject('" + std::u16string(name.size(), u'q') + u"')";
  EXPECT_TRUE(Scripts()[1].script == wideRemove);

  // A JSON number has no quotes to remove and is stored as its digits.
  fake::FinishScript(webView_, 0, true, u"42");
  PumpRounds();
  EXPECT_EQ(variables["[Out]"], "42");
}

// Goes through the exported _nbExecAction to check its return value as well: an unknown id must
// report 1 and leave scripts, documents, slots, the scene and the message log untouched.
TEST_F(ActionRun, UnassignedIdsRunNothingAndReportTrue) {
  SlotArray slots{"Rectangle1", "a", "b", "c", "d", "e", "f"};
  for (int id : IdsWithoutAction()) {
    EXPECT_EQ(_nbExecAction(id, slots.get()), 1) << id;
  }
  // Gives work that was only queued the chance to show before the checks.
  PumpRounds();
  EXPECT_TRUE(Scripts().empty());
  EXPECT_TRUE(webView_->documents.empty());
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);
  EXPECT_STREQ(slots[1], "a");
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

// FindScene returns the scene's index, 0 for the first one and -1 when the name has none. Deleting
// another name must not touch this scene, and a command sent after the deletion must run nothing.
TEST_F(ActionRun, DeleteRemovesTheScene) {
  SlotArray other{"Rectangle2"};
  actions::RunAction(kDelete, other.get());
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);

  SlotArray slots{"Rectangle1"};
  actions::RunAction(kDelete, slots.get());
  EXPECT_EQ(scene::FindScene("Rectangle1"), -1);
  EXPECT_EQ(fake::Fake().controllers[0]->closeCalls, 1);

  SlotArray boxes{"Rectangle1", "box1"};
  actions::RunAction(kCreateBox, boxes.get());
  EXPECT_TRUE(Scripts().empty());
}

TEST_F(ActionRun, CreateWithoutMessageVariableWritesNoMessages) {
  const platform::Window second = platform::sim::CreateHostWindow(320, 200);
  host_objects::AddRectangleObject("Rectangle2", second);
  SlotArray create{"Rectangle2"};
  actions::RunAction(kCreate, create.get());
  PumpRounds();
  ASSERT_EQ(fake::Fake().webViews.size(), 2u);
  // Drops the [SceneMsg] entry left by SetUp, so any entry found later comes from the second page.
  variables.clear();
  fake::PostPageMessage(fake::Fake().webViews[1].get(), std::u16string(u"ready"));
  PumpRounds();
  EXPECT_TRUE(variables.empty());
  EXPECT_EQ(scene::FindScene("Rectangle2"), 1);
  // Closes the second scene before its window is destroyed. TearDown calls this again, so it must
  // stay harmless when repeated.
  scene::ShutdownSceneHosting();
  platform::sim::DestroyHostWindow(second);
}

// The scene must be looked up before the file is read. The path does not exist, so a read attempt
// would leave a message in the log.
TEST_F(ActionRun, DeleteAndLoadForARectangleWithoutASceneDoNothing) {
  SlotArray slots{"NoSuchRectangle", "/nonexistent/file.html"};
  for (int id : {kDelete, kLoadHTML, kLoadScript}) actions::RunAction(id, slots.get());
  SlotArray nullSlots{};
  for (int id : {kDelete, kLoadHTML, kLoadScript}) actions::RunAction(id, nullSlots.get());
  EXPECT_EQ(scene::FindScene("Rectangle1"), 0);
  EXPECT_TRUE(platform::sim::MessageLog().empty()) << "no scene: no read attempt, no message";
}

// Holds the content in a uniquely named file until the end of the scope, so it must outlive the
// actions that read it.
class TempFile {
 public:
  explicit TempFile(const std::string& content) {
    // A writable array, because mkstemp replaces the X characters in place with the name it chose.
    char name[] = "/tmp/veyra_action_XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    if (fd >= 0) {
      if (write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) path_.clear();
      close(fd);
    }
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// HTML replaces the page's document while a script is run in it, so each file must turn up in its
// own list and not in the other. Both arrive as UTF-16 with no escaping added.
TEST_F(ActionRun, LoadHtmlAndLoadScriptHandTheFileToTheScene) {
  TempFile html("<html><body>caf\xC3\xA9</body></html>");
  TempFile script("window.loaded = 'it\\'s';");
  SlotArray loadHtml{"Rectangle1", html.path()};
  actions::RunAction(kLoadHTML, loadHtml.get());
  SlotArray loadScript{"Rectangle1", script.path()};
  actions::RunAction(kLoadScript, loadScript.get());

  ASSERT_EQ(webView_->documents.size(), 1u);
  EXPECT_EQ(webView_->documents[0], u"<html><body>caf\u00e9</body></html>");
  ASSERT_EQ(Scripts().size(), 1u);
  EXPECT_EQ(Scripts()[0].script, u"window.loaded = 'it\\'s';") << "the file runs as written";
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

// A null path is reported like a file that cannot be read. Each failure adds one message, in the
// order of the calls, and nothing reaches the page.
TEST_F(ActionRun, LoadWithMissingOrNullPathReportsTheReadFailure) {
  SlotArray missing{"Rectangle1", "/nonexistent/scene.html"};
  actions::RunAction(kLoadHTML, missing.get());
  SlotArray nullPath{"Rectangle1"};
  actions::RunAction(kLoadScript, nullPath.get());

  const std::vector<platform::sim::MessageRecord> log = platform::sim::MessageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "Could not read HTML file.");
  EXPECT_EQ(log[1].text, "Could not read script file.");
  EXPECT_EQ(log[0].title, "Veyra");
  EXPECT_TRUE(webView_->documents.empty());
  EXPECT_TRUE(Scripts().empty());
}

TEST_F(ActionRun, EditorEndedWithoutRunLoadsNothing) {
  for (int id : {kEditHTML, kEditScript}) {
    SlotArray slots{"Rectangle1", "[HTMLFile]"};
    char* slotOne = slots[1];
    actions::RunAction(id, slots.get());
    // The pointer shows that the slot was not given a new block, and the text check below shows
    // that the old one was not overwritten.
    EXPECT_EQ(slots[1], slotOne);
    EXPECT_STREQ(slots[1], "[HTMLFile]");

    SlotArray nullSlotOne{"Rectangle1"};
    actions::RunAction(id, nullSlotOne.get());
    EXPECT_EQ(nullSlotOne[1], nullptr);
  }
  PumpRounds();
  EXPECT_TRUE(Scripts().empty());
  EXPECT_TRUE(webView_->documents.empty());
}

}  // namespace
