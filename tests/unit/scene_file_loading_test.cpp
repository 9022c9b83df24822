// HTML and script files loaded into scenes.
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/utf.h"
#include "scene/cache_documents.h"
#include "scene/file_loading.h"
#include "scene/page_deploy.h"
#include "scene/scene_api.h"
#include "scene/scene_errors.h"
#include "scene_host_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder on disk for its input files, on top of the fake host and browser of the
// base fixture. Several tests also make it the temp folder, so that the plugin's cache lands
// inside it and is removed with it. The process id in its name keeps test processes running at the
// same time apart. The method Write hides the base class's type of that name, so recorded variable
// writes cannot be spelled with it here.
class SceneFileLoading : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    folder_ = fs::temp_directory_path() / ("veyra-files-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  // The base goes first because it shuts scene hosting down; the folder, which may hold the cache,
  // is deleted only after the scenes are gone.
  void TearDown() override {
    SceneHostTest::TearDown();
    fs::remove_all(folder_);
  }
  // Returns the full path. A file of the same name is replaced, and the stream is a temporary that
  // closes at the end of its statement, so the bytes are on disk before the path is handed out.
  // Binary mode and the string's own length keep zero bytes.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return (folder_ / name).string();
  }

  fs::path folder_;
};

TEST_F(SceneFileLoading, HtmlFileReplacesThePageUpToItsFirstZeroByte) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  // The length of 17 counts 12 bytes of markup, the zero byte and "tail"; without it the literal
  // would end at the zero and the test would prove nothing.
  const std::string path = Write("scene.html", std::string("<p>caf\xC3\xA9</p>\0tail", 17));
  ASSERT_TRUE(scene::LoadHtmlFile("rectangle1", path.c_str()));
  EXPECT_EQ(webView->documents, std::vector<std::u16string>{u"<p>caf\u00e9</p>"});
  // Loading a file swaps the document only: the scene stays ready and keeps its message variable.
  EXPECT_TRUE(scene::Scenes()[0].ready);
  EXPECT_TRUE(scene::Scenes()[0].pageServed);
  EXPECT_EQ(scene::Scenes()[0].messageVar, "[Msg]");
}

TEST_F(SceneFileLoading, ScriptFileRunsAtOnceWithoutCompletion) {
  browser::WebView* webView = CreateLiveScene("Rectangle1");  // not ready: no wait either
  CountRounds([](int) {});
  ASSERT_TRUE(scene::LoadScriptFile("Rectangle1", Write("run.js", "createBox('b')").c_str()));
  EXPECT_EQ(Rounds(), 0);
  ASSERT_EQ(webView->scripts.size(), 1u);
  EXPECT_EQ(webView->scripts[0].script, u"createBox('b')");
  // No completion is handed over with the script, so its result goes nowhere.
  EXPECT_FALSE(webView->scripts[0].done);
}

TEST_F(SceneFileLoading, UnreadableFilesAreRefusedWithTheirMessage) {
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  // Kept in named strings because the table below stores only their c_str() pointers.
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
    // Cleared for each case, so that the single entry expected below belongs to this call.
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

TEST_F(SceneFileLoading, HtmlTooBigForOneTextIsOpenedFromThePageHost) {
  // Handed over as text while at most 2 MiB in UTF-8 and in UTF-16; otherwise written into the
  // cache folder, with a UTF-8 mark, up to the first zero byte, and opened from there.
  platform::sim::SetTempFolder(base::Utf8ToWide((folder_.string() + "/").c_str()));
  // Exactly at the limit in UTF-16, though only 1 MiB in UTF-8; one more letter goes over by two
  // bytes.
  const std::string ascii(1u << 20, 'a');          // 2 MiB in UTF-16
  std::string euros;  // 699050 times U+20AC: 2097150 bytes of UTF-8, 1398100 of UTF-16
  // For this text the UTF-8 size decides: one more sign makes 2097153 bytes, one over 2 MiB, while
  // UTF-16 stays far below.
  for (int i = 0; i < 699050; ++i) euros += "\xE2\x82\xAC";
  const struct {
    std::string text;
    bool asText;
  } cases[] = {
      {ascii, true},
      {ascii + "a", false},
      {euros, true},
      {euros + "\xE2\x82\xAC", false},  // 2 MiB + 1 byte of UTF-8
      {ascii + "a" + std::string(1, '\0') + "after the end", false},
  };
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    // The view is shared by all the cases, so its records are emptied before each one.
    webView->documents.clear();
    webView->navigations.clear();
    ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", Write("page.html", c.text).c_str()));
    EXPECT_TRUE(platform::sim::MessageLog().empty());
    if (c.asText) {
      ASSERT_EQ(webView->documents.size(), 1u);
      EXPECT_EQ(webView->documents[0], base::Utf8ToWide(c.text.c_str()));
      EXPECT_TRUE(webView->navigations.empty());
      continue;
    }
    EXPECT_TRUE(webView->documents.empty());
    ASSERT_EQ(webView->navigations.size(), 1u);
    const std::string url = base::WideToUtf8(webView->navigations[0]);
    const std::string origin = "https://scene.veyra.example/";
    ASSERT_EQ(url.rfind(origin, 0), 0u) << url;
    // What follows the origin in the address is the file's name inside the cache folder, so the
    // page host maps straight onto that folder.
    std::ifstream file(folder_ / "VeyraPlugin" / url.substr(origin.size()), std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Going through c_str() cuts the expected text at its first zero byte, as the loader must.
    // Comparing with == inside EXPECT_TRUE keeps megabytes of text out of a failure message.
    EXPECT_TRUE(written == "\xEF\xBB\xBF" + std::string(c.text.c_str())) << written.size();
  }
  platform::sim::SetTempFolder(u"");
}

TEST_F(SceneFileLoading, BigDocumentFilesLiveOnlyWhileASceneShowsThem) {
  platform::sim::SetTempFolder(base::Utf8ToWide((folder_.string() + "/").c_str()));
  const fs::path cache = folder_ / "VeyraPlugin";
  // Counts only names that begin with "document-", as the cache folder may hold other files.
  const auto documents = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(cache)) {
      if (entry.path().filename().string().rfind("document-", 0) == 0) names.push_back(entry.path().filename().string());
    }
    return names;
  };
  // The number in front makes each text different, and with 2 MiB of letters behind it the text is
  // over the limit in both encodings. The input file itself is overwritten every time.
  const auto big = [&](int n) { return Write("big.html", std::to_string(n) + std::string(2u << 20, 'a')); };
  CreateReadyScene("Rectangle1");
  CreateReadyScene("Rectangle2");
  // Even numbers go to Rectangle2 and odd ones to Rectangle1, so at the end they show 48 and 49,
  // and the 48 documents before those must be gone.
  for (int n = 0; n < 50; ++n) ASSERT_TRUE(scene::LoadHtmlFile(n % 2 ? "Rectangle1" : "Rectangle2", big(n).c_str()));
  EXPECT_EQ(documents().size(), 2u);  // the one each scene shows

  // A small page goes over as text and needs no file, so the document Rectangle1 showed until now
  // is deleted.
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", Write("small.html", "<p>small</p>").c_str()));
  EXPECT_EQ(documents().size(), 1u);
  // The same text as the one Rectangle2 shows leads to the same file, so the count stays at one.
  // The file must then outlive the first of its two scenes and go with the second.
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", big(48).c_str()));  // what Rectangle2 shows
  EXPECT_EQ(documents().size(), 1u);
  scene::DestroyScene(scene::FindScene("Rectangle2"));
  EXPECT_EQ(documents().size(), 1u);  // Rectangle1 still shows it
  scene::DestroyScene(scene::FindScene("Rectangle1"));
  EXPECT_TRUE(documents().empty());
  platform::sim::SetTempFolder(u"");
}

TEST_F(SceneFileLoading, TheCacheFolderKeepsAtMostTheCapOfDocumentsAndAlwaysTheShownOne) {
  // Documents left by other processes: the oldest go first, never the one shown here.
  platform::sim::SetTempFolder(base::Utf8ToWide((folder_.string() + "/").c_str()));
  const fs::path cache = folder_ / "VeyraPlugin";
  // Has to come before the files below are written: the test does not make the cache folder
  // itself, and an ofstream creates no folders.
  CreateReadyScene("Rectangle1");
  const auto now = fs::file_time_type::clock::now();
  for (int n = 0; n < 40; ++n) {
    const fs::path left = cache / ("document-left" + std::to_string(n) + ".html");
    std::ofstream(left) << n;
    // Ages run from 100 hours for number 0 down to 61 for number 39, so a lower number means an
    // older file. Setting the times explicitly keeps the order independent of how fast the files
    // are written.
    fs::last_write_time(left, now - std::chrono::hours(100 - n));
  }
  std::ofstream(cache / "other.txt") << "not a document";
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", Write("big.html", std::string((2u << 20) + 1, 'a')).c_str()));
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(cache)) count += entry.path().filename().string().rfind("document-", 0) == 0;
  // The 40 left behind and the new one make 41. Numbers 0 to 8 go, which leaves 32, the new
  // document among them.
  EXPECT_EQ(count, scene::kMaxCachedDocuments);
  EXPECT_FALSE(fs::exists(cache / "document-left8.html"));  // among the 9 oldest
  EXPECT_TRUE(fs::exists(cache / "document-left9.html"));
  EXPECT_TRUE(fs::exists(cache / "other.txt"));
  // The last navigation is the big document; its name is what follows the last slash.
  const std::string url = base::WideToUtf8(scene::Scenes()[0].webView.get()->navigations.back());
  EXPECT_TRUE(fs::exists(cache / url.substr(url.rfind('/') + 1)));
  platform::sim::SetTempFolder(u"");
}

// A file that was read but cannot be shown: the HTML message names the cache folder at fault.
TEST_F(SceneFileLoading, TooBigFilesThatCannotBeShownOrRunAreRefusedNamingWhatIsAtFault) {
  // Set before the scene is created, so that its first page is already served without a page host.
  fake::Fake().canMapHosts = false;  // the page from text: no page host for a big document
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  const std::string bigHtml = Write("big.html", std::string((2u << 20) + 1, 'a'));
  const std::string bigScript = Write("big.js", std::string((32u << 20) + 1, 'a'));
  // Exactly 32 MiB, the most a script may have; the file above is one byte over.
  const std::string largestScript = Write("largest.js", std::string(32u << 20, 'a'));
  EXPECT_FALSE(scene::LoadHtmlFile("Rectangle1", bigHtml.c_str()));
  EXPECT_FALSE(scene::LoadScriptFile("Rectangle1", bigScript.c_str()));
  EXPECT_TRUE(scene::LoadScriptFile("Rectangle1", largestScript.c_str()));
  const auto log = platform::sim::MessageLog();
  ASSERT_EQ(log.size(), 2u);
  // The message ends with the folder's path, so both the fixed text and the path are compared.
  EXPECT_EQ(log[0].text, std::string(scene::kHtmlNoCacheFolderText) + base::WideToUtf8(scene::CacheFolder()));
  EXPECT_EQ(log[1].text, "Could not read script file.");
  // The page from text, nothing after it.
  EXPECT_EQ(webView->navigations, std::vector<std::u16string>{u"https://scene.veyra.example/index.html"});
  EXPECT_TRUE(webView->documents.empty());
  ASSERT_EQ(webView->scripts.size(), 1u);
  EXPECT_EQ(webView->scripts[0].script.size(), 32u << 20);
}

// Two separate reasons for refusal: Rectangle1 has a scene whose browser never finishes being
// created, and Rectangle2 has no scene at all. The file exists and is readable, so neither failure
// may be blamed on it with a message.
TEST_F(SceneFileLoading, NoSceneOrNoBrowserIsRefusedSilently) {
  const std::string path = Write("scene.html", "<p>x</p>");
  fake::Fake().autoComplete = false;
  AddRectangle("Rectangle1");
  ASSERT_TRUE(scene::CreateRenderer("Rectangle1", nullptr));  // no browser yet
  EXPECT_FALSE(scene::LoadHtmlFile("Rectangle1", path.c_str()));
  EXPECT_FALSE(scene::LoadScriptFile("Rectangle2", path.c_str()));
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

// The second argument is the largest size accepted: four bytes pass a limit of 4 and are refused
// whole at 3, not cut short. An empty file also gives no value.
TEST_F(SceneFileLoading, ReadWholeFileKeepsEveryByte) {
  const std::string bytes("a\0b\xFF", 4);
  EXPECT_EQ(scene::ReadWholeFile(Write("bytes.bin", bytes).c_str(), 4), bytes);
  EXPECT_EQ(scene::ReadWholeFile(Write("bytes.bin", bytes).c_str(), 3), std::nullopt);
  EXPECT_EQ(scene::ReadWholeFile(Write("empty.bin", "").c_str(), 4), std::nullopt);
}

TEST_F(SceneFileLoading, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutBlocking) {
  // A FIFO with no writer would block an open() that waits, and a read for ever after it; the
  // sparse files' sizes taken modulo 2^32 would be 100 bytes and one byte.
  const fs::path fifo = folder_ / "pipe.html";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string bigSparse = Write("sparse.html", std::string(100, 'a'));
  // Resizing only sets the length, so gigabytes are claimed without being written, and the added
  // part reads as zeros.
  fs::resize_file(bigSparse, (std::uintmax_t{4} << 30) + 100);
  const std::string overHtmlLimit = Write("over.html", "<p>x</p>");
  fs::resize_file(overHtmlLimit, (128u << 20) + 1);
  const std::string atHtmlLimit = Write("at.html", "<p>x</p>");
  // The text ends at the first zero, so this loads as the 8 bytes "<p>x</p>". The file one byte
  // longer holds the same text and is refused for its size alone.
  fs::resize_file(atHtmlLimit, 128u << 20);
  const struct {
    std::string path;
    bool html;
    bool loads;
  } cases[] = {
      {fifo.string(), true, false},          {fifo.string(), false, false},
      {folder_.string(), true, false},       {folder_.string(), false, false},
      {bigSparse, true, false},              {bigSparse, false, false},
      {overHtmlLimit, true, false},          {atHtmlLimit, true, true},
  };
  platform::sim::SetTempFolder(base::Utf8ToWide((folder_.string() + "/").c_str()));
  CreateReadyScene("Rectangle1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + (c.html ? " as HTML" : " as a script"));
    platform::sim::ClearMessageLog();
    const bool loaded = c.html ? scene::LoadHtmlFile("Rectangle1", c.path.c_str())
                               : scene::LoadScriptFile("Rectangle1", c.path.c_str());
    EXPECT_EQ(loaded, c.loads);
    const auto log = platform::sim::MessageLog();
    // A refusal shows exactly one message and a load none, so the FIFO and the folder must fail
    // through the same path as an unreadable file.
    ASSERT_EQ(log.size(), c.loads ? 0u : 1u);
    if (!c.loads) {
      EXPECT_EQ(log[0].text, c.html ? "Could not read HTML file." : "Could not read script file.");
    }
  }
  platform::sim::SetTempFolder(u"");
}

TEST_F(SceneFileLoading, FileNamesAreReadAsUtf8OrElseInTheAnsiCodePage) {
  // The inner folder's name has no form in Windows-1252, so it can be reached only if the path is
  // read as UTF-8.
  const fs::path deep = folder_ / u8"W\u00fcrfel Ordner" / u8"\u65e5\u672c";
  fs::create_directories(deep);
  std::ofstream(deep / "run.js") << "deep()";
  std::ofstream(folder_ / u8"W\u00fcrfel Ordner" / "run.js") << "latin()";
  const std::string base = folder_.string() + "/";
  // The two files hold different scripts, so the text that arrives tells which file was opened. In
  // the second path the byte FC is not valid UTF-8, so the whole path falls back to the code page,
  // where it is the same letter as C3 BC in the first.
  const struct {
    std::string path;
    std::u16string script;
  } cases[] = {
      {base + "W\xC3\xBCrfel Ordner/\xE6\x97\xA5\xE6\x9C\xAC/run.js", u"deep()"},  // UTF-8
      {base + "W\xFCrfel Ordner/run.js", u"latin()"},                                  // Windows-1252
  };
  browser::WebView* webView = CreateReadyScene("Rectangle1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    webView->scripts.clear();
    ASSERT_TRUE(scene::LoadScriptFile("Rectangle1", c.path.c_str()));
    ASSERT_EQ(webView->scripts.size(), 1u);
    EXPECT_EQ(webView->scripts[0].script, c.script);
  }
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

}  // namespace
