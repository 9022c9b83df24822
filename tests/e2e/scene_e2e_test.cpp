// Scene hosting through the Chromium backend: creation, messages, scripts and their values.
#include <stdlib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/posix/sim.h"
#include "scene/scene_api.h"
#include "scene_host.h"
#include "scoped_setting.h"
#include "stderr_capture.h"

namespace e2e {
namespace {

using test_host::ScopedSetting;

using SceneE2e = SceneHostTest;

TEST_F(SceneE2e, SceneBecomesReadyAtTheRectangleSize) {
  AddRectangle("Rectangle1", 320, 200);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  // "ready" must be the first message a scene writes, not merely one of them.
  EXPECT_EQ(Variables()["[SceneMsg]"].front(), "ready");
  // The lower-case name is deliberate: a scene is found whatever the case of its rectangle's name.
  EXPECT_EQ(Evaluate("rectangle1", "innerWidth + 'x' + innerHeight"), "320x200");
  EXPECT_EQ(Evaluate("Rectangle1", "typeof THREE + ',' + typeof CANNON + ',' + typeof initScene"),
            "object,object,function");
}

TEST_F(SceneE2e, StringValuesAreWrittenAsTheirTextAndOthersAsJson) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  // Strings are written without quotes or escapes, other values as JSON.stringify would give them,
  // hence "0" for -0 and "null" for NaN. What has no JSON text, such as undefined, an object that
  // contains itself or a script that throws, is written as "null". A promise is not awaited and
  // becomes "{}".
  const struct {
    const char* script;
    const char* written;
  } cases[] = {
      {"'1.000'", "1.000"},
      {"''", ""},
      {"'say \"hi\"'", "say \"hi\""},
      {"'one\\ntwo\\\\three'", "one\ntwo\\three"},
      {"'caf\\u00e9'", "caf\xC3\xA9"},
      {"1.5 * 2", "3"},
      {"0.1", "0.1"},
      {"1e21", "1e+21"},
      {"-0", "0"},
      {"NaN", "null"},
      {"true", "true"},
      {"false", "false"},
      {"null", "null"},
      {"undefined", "null"},
      {"var declared = 1;", "null"},
      {"({a: 1, b: [2, 'x'], c: undefined})", "{\"a\":1,\"b\":[2,\"x\"]}"},
      {"[1, 'two', null]", "[1,\"two\",null]"},
      {"(function () { const o = {}; o.self = o; return o; })()", "null"},
      {"throw new Error('no')", "null"},
      {"Promise.resolve(5)", "{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate("Rectangle1", c.script), c.written) << c.script;
}

// How many times `text` stands in the file.
int TimesIn(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string all = content.str();
  int times = 0;
  // Counts without overlap, as each search starts behind the last match: "aa" stands twice in
  // "aaaa". The text must not be empty, or the search would never move on.
  for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++times;
  return times;
}

// The page's console reaches stderr only when the setting asks for it, each line with its scene.
TEST_F(SceneE2e, PageConsoleIsPrintedWithItsSceneWhenShown) {
  // The page's errors are recorded whether the console is shown or not: the record of the last
  // one tells that the page's events have all arrived.
  const std::filesystem::path errors =
      std::filesystem::temp_directory_path() / ("veyra-e2e-page-errors-" + std::to_string(getpid()));
  // Starts from an empty file, so the counts below include only errors of this test.
  std::ofstream(errors).close();
  ScopedSetting errorFile("VEYRA_PAGE_ERRORS", errors.string());
  AddRectangle("Stage", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Stage", "[SceneMsg]"));
  // The error file keeps growing over both runs, so the second run has to wait for two records,
  // not one.
  int thrown = 0;
  // Runs the same page work with stderr captured. The error thrown from the timer comes last, and
  // its record in the file ends the wait, so the earlier console lines are in by the time the text
  // is taken.
  const auto runPage = [&](const std::string& mark) {
    StderrCapture captured;
    EXPECT_EQ(Evaluate("Stage", "console.log('hello', 42); console.warn('careful'); 1"), "1");
    EXPECT_EQ(Evaluate("Stage", "undefinedName"), "null");
    EXPECT_TRUE(scene::ExecuteJS("Stage", ("setTimeout(function () { chrome.webview.postMessage('" + mark +
                                    "'); throw new Error('later'); }); 0").c_str(), nullptr));
    ++thrown;
    EXPECT_TRUE(PumpUntil([&] { return TimesIn(errors, "uncaught exception: Error: later") == thrown; }));
    return captured.Text();
  };

  std::string shown;
  {
    // The setting lasts only for this block, so the second run below goes without it.
    ScopedSetting consoleShown("VEYRA_CONSOLE", "1");
    shown = runPage("first");
  }
  for (const char* line : {"[Stage] console.log: hello 42\n", "[Stage] console.warn: careful\n",
                           "[Stage] script threw: ReferenceError: undefinedName is not defined",
                           "[Stage] uncaught exception: Error: later"}) {
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in:\n" << shown;
  }
  // Without the setting nothing at all may reach stderr, although the same errors were recorded in
  // the file.
  EXPECT_EQ(runPage("second"), "");
  std::filesystem::remove(errors);
}

TEST_F(SceneE2e, LongResultArrivesWhole) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  const std::string value = Evaluate("Rectangle1", "'0123456789'.repeat(20000) + 'end'");
  // 20000 times 10 digits and the 3 letters of "end" make 200003. The ending is checked as well,
  // since it is what a cut value would lose.
  EXPECT_EQ(value.size(), 200003u);
  EXPECT_EQ(value.substr(value.size() - 3), "end");
}

TEST_F(SceneE2e, LongPageMessageArrivesWhole) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "chrome.webview.postMessage('m'.repeat(5000)); 0", nullptr));
  // Waits for the exact length, so a message that came cut or in pieces would run into the time
  // limit.
  ASSERT_TRUE(PumpUntil([] { return LastValue("[SceneMsg]").size() == 5000; }));
}

TEST_F(SceneE2e, SixteenScenesLiveAndASeventeenthIsRefused) {
  for (int i = 1; i <= 16; ++i) {
    const std::string name = "Rect" + std::to_string(i);
    AddRectangle(name, 160, 120);
    // Does not wait for "ready", so the limit is shown to count scenes that are still starting.
    ASSERT_TRUE(scene::CreateRenderer(name.c_str(), ("[Msg" + std::to_string(i) + "]").c_str()));
  }
  AddRectangle("Rect17", 160, 120);
  // The refusal comes at once as a false result with one more message box, and the sixteen scenes
  // before it must still become ready.
  EXPECT_FALSE(scene::CreateRenderer("Rect17", "[Msg17]"));
  ASSERT_FALSE(platform::sim::MessageLog().empty());
  EXPECT_EQ(platform::sim::MessageLog().back().text, "Max scenes reached.");
  EXPECT_EQ(platform::sim::MessageLog().back().title, "Veyra");

  // Sixteen pages start their WebGL in one software GPU process, one after the other.
  ASSERT_TRUE(PumpUntil(
      [] {
        for (int i = 1; i <= 16; ++i) {
          if (!WasWritten("[Msg" + std::to_string(i) + "]", "ready")) return false;
        }
        return true;
      },
      std::chrono::seconds(240)));
  // The last scene created answers too, so the refused one did it no harm.
  EXPECT_EQ(Evaluate("Rect16", "typeof scene"), "object");
}

TEST_F(SceneE2e, RecreatingASceneReplacesItsBrowser) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[First]"));
  // A mark on the first page's window: it would still be there if the second creation had reused
  // that page.
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "window.marker = 'old'; 0", nullptr));
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Second]"));
  EXPECT_EQ(Evaluate("Rectangle1", "typeof window.marker"), "undefined");
}

TEST_F(SceneE2e, MissingBrowserIsReportedAsMissingRuntime) {
  setenv("VEYRA_CHROMIUM", "/nonexistent/chromium", 1);
  AddRectangle("Rectangle1", 200, 150);
  // The result is kept and checked only after the variable is unset, so that a failed check cannot
  // leave the false path to later tests.
  const bool created = scene::CreateRenderer("Rectangle1", "[SceneMsg]");
  unsetenv("VEYRA_CHROMIUM");
  EXPECT_FALSE(created);
  // Exactly one message box: the missing browser is reported once, not again for each step that
  // fails after it.
  ASSERT_EQ(platform::sim::MessageLog().size(), 1u);
  EXPECT_EQ(platform::sim::MessageLog()[0].text,
            "WebView2 Runtime required.\n\nDownload: https://developer.microsoft.com/microsoft-edge/webview2/");
}

}  // namespace
}  // namespace e2e
