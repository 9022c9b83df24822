// HTML and script files loaded into scenes.
#include <filesystem>
#include <fstream>
#include <string>

#include "scene/file_loading.h"
#include "scene_host_fixture.h"

namespace {

namespace fs = std::filesystem;

class SceneFileLoading : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    folder_ = fs::temp_directory_path() / ("veyra-files-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    fs::remove_all(folder_);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return (folder_ / name).string();
  }

  fs::path folder_;
};

TEST_F(SceneFileLoading, HtmlFileReplacesThePageUpToItsFirstZeroByte) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  const std::string path = Write("scene.html", std::string("<p>caf\xC3\xA9</p>\0tail", 17));
  ASSERT_TRUE(scene::LoadHtmlFile("rectangle1", path.c_str()));
  EXPECT_EQ(webView->documents, std::vector<std::u16string>{u"<p>caf\u00e9</p>"});
  EXPECT_TRUE(scene::Scenes()[0].ready);
  EXPECT_TRUE(scene::Scenes()[0].pageServed);
  EXPECT_STREQ(scene::Scenes()[0].messageVar, "[Msg]");
}

TEST_F(SceneFileLoading, ScriptFileRunsAtOnceWithoutCompletion) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");  // not ready: no wait either
  CountRounds([](int) {});
  ASSERT_TRUE(scene::LoadScriptFile("Rectangle1", Write("run.js", "createBox('b')").c_str()));
  EXPECT_EQ(Rounds(), 0);
  ASSERT_EQ(webView->scripts.size(), 1u);
  EXPECT_EQ(webView->scripts[0].script, u"createBox('b')");
  EXPECT_FALSE(webView->scripts[0].done);
}

TEST_F(SceneFileLoading, UnreadableFilesAreRefusedWithTheirMessage) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  const std::string empty = Write("empty.html", "");
  const std::string missing = (folder_ / "missing.js").string();
  const struct {
    bool html;
    const char* path;
    const char* text;
  } cases[] = {
      {true, empty.c_str(), "Could not read HTML file."},
      {true, missing.c_str(), "Could not read HTML file."},
      {true, nullptr, "Could not read HTML file."},
      {false, empty.c_str(), "Could not read script file."},
      {false, missing.c_str(), "Could not read script file."},
  };
  for (const auto& c : cases) {
    platform::sim::ClearMessageLog();
    EXPECT_FALSE(c.html ? scene::LoadHtmlFile("Rectangle1", c.path) : scene::LoadScriptFile("Rectangle1", c.path));
    const auto log = platform::sim::MessageLog();
    ASSERT_EQ(log.size(), 1u) << c.text;
    EXPECT_EQ(log[0].text, c.text);
    EXPECT_EQ(log[0].title, "Veyra");
    EXPECT_EQ(log[0].icon, platform::MessageIcon::Error);
  }
  EXPECT_TRUE(webView->documents.empty());
  EXPECT_TRUE(webView->scripts.empty());
}

TEST_F(SceneFileLoading, NoSceneOrNoBrowserIsRefusedSilently) {
  const std::string path = Write("scene.html", "<p>x</p>");
  fake::Fake().autoComplete = false;
  AddRectangle("Rectangle1");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", nullptr));  // no browser yet
  EXPECT_FALSE(scene::LoadHtmlFile("Rectangle1", path.c_str()));
  EXPECT_FALSE(scene::LoadScriptFile("Rectangle2", path.c_str()));
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

TEST_F(SceneFileLoading, ReadWholeFileKeepsEveryByte) {
  const std::string bytes("a\0b\xFF", 4);
  EXPECT_EQ(scene::ReadWholeFile(Write("bytes.bin", bytes).c_str()), bytes);
  EXPECT_EQ(scene::ReadWholeFile(Write("empty.bin", "").c_str()), std::nullopt);
}

}  // namespace
