// Local files in scenes through the Chromium backend: mapped drives, HTML and script files,
// and the page shown from text when the browser offers no host mapping.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "loopback_page_server.h"
#include "platform/posix/sim.h"
#include "scene/scene_api.h"
#include "scene_host.h"
#include "scoped_setting.h"
#include "stderr_capture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using test_host::ScopedSetting;

class SceneFilesE2e : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    folder_ = fs::temp_directory_path() / ("veyra-e2e-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    platform::sim::SetDriveFolder('C', folder_.string());
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    platform::sim::SetDriveFolder('C', "/");
    unsetenv("VEYRA_NO_HOST_MAPPING");
    fs::remove_all(folder_);
  }
  void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::string DrivePath(const std::string& name) { return "C:\\" + name; }

  fs::path folder_;
};

// A script that loads an image and posts its size, or "error".
std::string ImageProbe(const std::string& url) {
  // The anonymous crossOrigin makes this a CORS request, so from another origin the image loads
  // only if the drive host's answer permits it. The address goes unescaped into a single-quoted
  // string and must not contain a quote.
  return "(function () { const image = new Image(); image.crossOrigin = 'anonymous';"
         " image.onload = () => chrome.webview.postMessage('image:' + image.naturalWidth + 'x' + image.naturalHeight);"
         " image.onerror = () => chrome.webview.postMessage('image:error');"
         " image.src = '" + url + "'; })()";
}

TEST_F(SceneFilesE2e, ImageOnAMappedDriveLoadsThroughItsAddress) {
  // The space in the name exercises the escaping in the address, and the unequal sides would
  // reveal a swapped width and height.
  WriteFile("my pic.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='5'></svg>");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));

  const std::string url = scene::PathToUrl(DrivePath("my pic.svg").c_str());
  EXPECT_EQ(url, "https://veyra-drive-c/my%20pic.svg");
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", ImageProbe(url), nullptr));
  // The last value is still "ready" at first, so the wait looks for the prefix, which both
  // outcomes of the probe share.
  ASSERT_TRUE(PumpUntil([] { return LastValue("[Msg]").rfind("image:", 0) == 0; }));
  EXPECT_EQ(LastValue("[Msg]"), "image:7x5");

  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", ImageProbe(scene::PathToUrl(DrivePath("missing.svg").c_str())), nullptr));
  // Waiting for the prefix again would match the earlier "image:7x5" at once. The count is used
  // instead: "ready", the first answer, then this one as the third value.
  ASSERT_TRUE(PumpUntil([] { return Variables()["[Msg]"].size() >= 3; }));
  EXPECT_EQ(LastValue("[Msg]"), "image:error");
}

TEST_F(SceneFilesE2e, LoadedHtmlFileReplacesThePageAndItsMessagesArrive) {
  WriteFile("own.html",
            "<!DOCTYPE html><html><body><script>"
            "window.ownPage = 'yes'; chrome.webview.postMessage('from own page'); chrome.webview.postMessage({a: 1});"
            "</script></body></html>");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));

  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("own.html").c_str()));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "from own page"); }));
  // An undefined initScene shows that the file took the place of the scene's page and was not
  // added to it. Evaluate writes to a variable of its own, so it does not disturb the count below.
  EXPECT_EQ(Evaluate("Rectangle1", "ownPage + ',' + typeof initScene"), "yes,undefined");
  EXPECT_EQ(Variables()["[Msg]"].size(), 2u);  // "ready", then the one string message
}

TEST_F(SceneFilesE2e, LoadedScriptFileRunsInTheScene) {
  // The message carries typeof scene, so "object" proves that the script ran inside the existing
  // scene page and could reach its globals.
  WriteFile("run.js", "chrome.webview.postMessage('script ran in ' + typeof scene);");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(scene::LoadScriptFile("Rectangle1", DrivePath("run.js").c_str()));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "script ran in object"); }));
}

TEST_F(SceneFilesE2e, EmptyFileIsRefusedWithTheReadMessage) {
  // The file exists, so the refusal comes from its having no content and not from a wrong path.
  WriteFile("empty.html", "");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  EXPECT_FALSE(scene::LoadHtmlFile("Rectangle1", DrivePath("empty.html").c_str()));
  ASSERT_FALSE(platform::sim::MessageLog().empty());
  EXPECT_EQ(platform::sim::MessageLog().back().text, "Could not read HTML file.");
  EXPECT_EQ(Evaluate("Rectangle1", "typeof initScene"), "function");  // the page stayed
}

TEST_F(SceneFilesE2e, PageFromTextWhenHostMappingIsOff) {
  setenv("VEYRA_NO_HOST_MAPPING", "1", 1);
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  // The page from text (its libraries from blobs), at the page host's address all the same.
  EXPECT_EQ(
      Evaluate(
          "Rectangle1",
          "location.host === 'scene.veyra.example' && [...document.scripts].some((s) => s.src.startsWith('blob:'))"),
      "true");
  EXPECT_EQ(Evaluate("Rectangle1", "typeof THREE + ',' + typeof initScene"), "object,function");
}

// A page that fetches a file and loads it as an image, and tells what it got to `report` (a
// function of one text, in JavaScript).
std::string ProbingPage(const std::string& fileUrl, const std::string& imageUrl, const std::string& report) {
  return "<!DOCTYPE html><html><body><script>const report = " + report + ";"
         "fetch('" + fileUrl + "').then(r => r.text()).then(t => report('fetch:' + t), () => report('fetch:refused'));"
         "const image = new Image(); image.onload = () => report('image:loaded');"
         " image.onerror = () => report('image:refused'); image.src = '" + imageUrl + "';"
         "</script></body></html>";
}

TEST_F(SceneFilesE2e, DriveHostsAnswerTheScenesOwnPagesOnly) {
  WriteFile("secret.txt", "local secret");
  WriteFile("secret.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='5'></svg>");
  const std::string file = scene::PathToUrl(DrivePath("secret.txt").c_str());
  const std::string image = scene::PathToUrl(DrivePath("secret.svg").c_str());
  WriteFile("own.html", ProbingPage(file, image, "m => chrome.webview.postMessage(m)"));
  LoopbackPageServer web(ProbingPage(file, image, "m => fetch('/report/' + m)"));  // it tells its own server
  ASSERT_NE(web.port(), 0);
  WriteFile("framing.html", "<!DOCTYPE html><html><body><iframe src='" + web.Url() + "'></iframe></body></html>");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));

  // The author's own page reads the drive; a web page shown in a frame of the scene does not.
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("own.html").c_str()));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "fetch:local secret") && WasWritten("[Msg]", "image:loaded"); }));
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("framing.html").c_str()));
  ASSERT_TRUE(PumpUntil([&] { return web.WasAsked("/report/fetch:refused") && web.WasAsked("/report/image:refused"); }));
  for (const std::string& path : web.AskedPaths()) EXPECT_EQ(path.find("secret"), std::string::npos) << path;
}

// A web page in a frame of the scene's own page moves a frame of the scene to a drive page
// that, served, would report to the web page's server and send it a local file, or the top
// frame to its own site, where it would post into the host. The browser itself refuses the web
// page each of these moves (a frame it is no ancestor of, the top frame without a click), and
// the page gets a SecurityError. A refused move leaves the scene as it was: no error page commits.
TEST_F(SceneFilesE2e, AWebPageInAFrameCannotMoveTheScenesFramesToADrivePage) {
  const struct {
    const char* name;
    const char* movedFrame;  // as the web page names it
    bool toItsSite;          // else to the drive page
  } cases[] = {
      {"the scene's empty frame", "parent.frames[1]", false},
      {"the top frame", "top", false},
      {"the top frame, to the web page's site", "top", true},
  };
  WriteFile("secret.txt", "local secret");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string drivePage = scene::PathToUrl(DrivePath("local_page.html").c_str());
    LoopbackPageServer web(
        std::string("<script>if (top === self) chrome.webview.postMessage('loaded:fake-from-web');"
                    "fetch('/moving').finally(() => { try { ") +
        c.movedFrame + ".location = " + (c.toItsSite ? "'/moved'" : "'" + drivePage + "'") +
        "; fetch('/moved-without-error'); } catch (e) { fetch('/refused:' + e.name); } });</script>");
    ASSERT_NE(web.port(), 0);
    const std::string server = "http://127.0.0.1:" + std::to_string(web.port());
    WriteFile("local_page.html", "<script>fetch('" + server + "/served'); fetch('" +
                                     scene::PathToUrl(DrivePath("secret.txt").c_str()) +
                                     "').then(r => r.text()).then(t => fetch('" + server + "/stolen?' + t));</script>");
    WriteFile("own.html", "<!DOCTYPE html><html><body><script>window.ownPage = true;</script><iframe src='" + web.Url() +
                              "'></iframe><iframe onload='window.emptyFrameLoads = (window.emptyFrameLoads || 0) + 1'>"
                              "</iframe></body></html>");
    ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("own.html").c_str()));
    ASSERT_TRUE(
        PumpUntil([&] { return web.WasAsked("/refused:SecurityError") || web.WasAsked("/moved-without-error"); }));
    for (const std::string& path : web.AskedPaths()) {
      EXPECT_TRUE(path == "/page.html" || path == "/moving" || path == "/refused:SecurityError") << path;
    }
    EXPECT_EQ(Evaluate("Rectangle1", "window.ownPage === true && document.readyState"), "complete");
    EXPECT_EQ(Evaluate("Rectangle1", "frames[1].location.href + ' ' + window.emptyFrameLoads"), "about:blank 1");
    EXPECT_FALSE(WasWritten("[Msg]", "loaded:fake-from-web"));
  }
}

// A link of the scene's own page to another local page does nothing but tell the page's console:
// the scene stays.
TEST_F(SceneFilesE2e, AScenesOwnLinkToALocalPageLeavesItAsItWas) {
  WriteFile("other.html", "<script>chrome.webview.postMessage('other page shown');</script>");
  WriteFile("own.html", "<!DOCTYPE html><html><body><script>window.ownPage = true;</script><a id='link' href='" +
                            scene::PathToUrl(DrivePath("other.html").c_str()) + "'>other</a></body></html>");
  ScopedSetting consoleShown("VEYRA_CONSOLE", "1");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("own.html").c_str()));
  ASSERT_TRUE(PumpUntil([&] { return Evaluate("Rectangle1", "window.ownPage === true") == "true"; }));
  StderrCapture console;
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "document.getElementById('link').click()", nullptr));
  const std::string refused = "[Rectangle1] navigation refused: " + scene::PathToUrl(DrivePath("other.html").c_str());
  ASSERT_TRUE(PumpUntil([&] { return console.Holds(refused); })) << console.Text();
  EXPECT_EQ(Evaluate("Rectangle1", "window.ownPage === true && document.readyState"), "complete");
  EXPECT_FALSE(WasWritten("[Msg]", "other page shown"));
  EXPECT_NE(LastValue("[Msg]").rfind("error:", 0), 0u);
}

// A navigation that makes no request, which no guard sees, leaves a dead scene that says so.
TEST_F(SceneFilesE2e, ATopFrameThatEndsElsewhereAllTheSameEndsTheSceneSayingWhy) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "location.href = 'about:blank';", nullptr));
  ASSERT_TRUE(PumpUntil([] { return LastValue("[Msg]") == "error:scene_ended:navigated"; }));
  EXPECT_FALSE(scene::ExecuteJS("Rectangle1", "1", nullptr));
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));  // made again, it says ready
  EXPECT_EQ(Evaluate("Rectangle1", "typeof createBox"), "function");
}

TEST_F(SceneFilesE2e, ASrcdocFrameOfTheScenesOwnPageLoadsDriveImages) {
  WriteFile("pic.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='5'></svg>");
  WriteFile("own.html", "<!DOCTYPE html><html><body><iframe srcdoc=\"<img src='" +
                            scene::PathToUrl(DrivePath("pic.svg").c_str()) +
                            "' onload='parent.chrome.webview.postMessage(`srcdoc:loaded`)'"
                            " onerror='parent.chrome.webview.postMessage(`srcdoc:refused`)'>\"></iframe></body></html>");
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", DrivePath("own.html").c_str()));
  ASSERT_TRUE(PumpUntil([] { return LastValue("[Msg]").rfind("srcdoc:", 0) == 0; }));
  EXPECT_EQ(LastValue("[Msg]"), "srcdoc:loaded");
}

}  // namespace
}  // namespace e2e
