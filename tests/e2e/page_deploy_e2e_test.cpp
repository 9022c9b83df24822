// The page and its libraries from the cache folder through Chromium: no network needed, links at the page's paths, many host processes sharing one temporary folder, and
// files too big to be handed over as one text.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/utf.h"
#include "platform/posix/sim.h"
#include "scene/scene_api.h"
#include "scene_host.h"

extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Worked out anew on each call, from the temporary folder the platform layer reports at that
// moment.
fs::path CacheFolderPath() { return fs::path(base::WideToUtf8(platform::TempFolder())) / "VeyraPlugin"; }

class PageDeployE2e : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("veyra-deploy-e2e-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    platform::sim::SetDriveFolder('C', folder_.string());
  }
  void TearDown() override {
    // The base class finishes first, while drive C and the folder behind it still exist.
    SceneHostTest::TearDown();
    platform::sim::SetDriveFolder('C', "/");
    // UseOfflineBrowser sets this for the whole process, so it has to be undone before the next
    // test starts a browser.
    unsetenv("VEYRA_CHROMIUM");
    fs::remove_all(folder_);
  }
  // Posts `name` + ":" + "ok" or "failed" into the scene's message variable when the promise
  // that `promise` builds settles.
  void Settle(const std::string& rect, const std::string& name, const std::string& promise) {
    // The trailing ", 0" makes the script's own value 0 at once, whatever the promise does. Its
    // outcome comes later as a message, which the caller has to pump for.
    ASSERT_EQ(Evaluate(rect, "(" + promise + ").then(() => chrome.webview.postMessage('" + name +
                                 ":ok'), () => chrome.webview.postMessage('" + name + ":failed')), 0"),
              "0");
  }

  fs::path folder_;
};

// A browser that can resolve no host name: only what the plug-in serves itself is there.
void UseOfflineBrowser(const fs::path& folder) {
  // Writes a shell script that starts the configured browser, or "chromium" when none is set or
  // the setting is empty, with the resolver rule added before the host's own arguments. Call it
  // before the first scene of the test, since the variable only affects a browser started
  // afterwards.
  const char* configured = std::getenv("VEYRA_CHROMIUM");
  const fs::path wrapper = folder / "chromium-offline";
  std::ofstream(wrapper) << "#!/bin/sh\nexec " << (configured && *configured ? configured : "chromium")
                         << " '--host-resolver-rules=MAP * ~NOTFOUND' \"$@\"\n";
  // A file made by a stream has no execute permission, and the wrapper must be run as a program.
  fs::permissions(wrapper, fs::perms::owner_all);
  setenv("VEYRA_CHROMIUM", wrapper.c_str(), 1);
}

TEST_F(PageDeployE2e, SceneStartsWithNoNetworkWithEveryLibraryAndTheDracoDecoder) {
  UseOfflineBrowser(folder_);
  AddRectangle("Rectangle1", 320, 200);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  // The script gathers the names of whatever is missing or of the wrong revision, so an empty
  // string means all is there and a failure names the culprits.
  EXPECT_EQ(
      Evaluate("Rectangle1",
               "['GLTFLoader', 'OBJLoader', 'MTLLoader', 'DRACOLoader', 'STLLoader', 'PLYLoader', 'FBXLoader',"
               " 'TGALoader', 'TDSLoader', 'SVGLoader'].filter((n) => typeof THREE[n] !== 'function')"
               ".concat(typeof fflate === 'object' ? [] : ['fflate'], typeof CANNON === 'object' ? [] : ['CANNON'])"
               ".concat(THREE.REVISION === '128' ? [] : ['r128']).join()"),
      "");
  EXPECT_EQ(Evaluate("Rectangle1", "gltfLoader.dracoLoader.decoderPath"),
            "https://scene.veyra.example/npm/three@0.128.0/examples/js/libs/draco/");
  // The decoder is fetched and compiled from the page host; the public hosts are out of reach.
  ASSERT_NO_FATAL_FAILURE(
      Settle("Rectangle1", "draco", "(gltfLoader.dracoLoader.preload(), gltfLoader.dracoLoader.decoderPending)"));
  // With no-cors a reachable host would settle this as ok even without permission to read the
  // reply, so a failure shows that the host could not be reached.
  ASSERT_NO_FATAL_FAILURE(Settle(
      "Rectangle1", "public",
      "fetch('https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/loaders/GLTFLoader.js', {mode: 'no-cors'})"));
  // Waits for either outcome, so that a wrong one fails the checks below at once instead of
  // running into the time limit.
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "draco:ok") || WasWritten("[Msg]", "draco:failed"); }));
  ASSERT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "public:ok") || WasWritten("[Msg]", "public:failed"); }));
  EXPECT_TRUE(WasWritten("[Msg]", "draco:ok"));
  EXPECT_TRUE(WasWritten("[Msg]", "public:failed"));
}

TEST_F(PageDeployE2e, ATemporaryFolderThatCannotHoldTheCacheFolderLeavesItToTheLocalDataFolderOffline) {
  UseOfflineBrowser(folder_);
  // A file under the folder's own name keeps a directory from being made there, which forces the
  // fallback.
  std::ofstream(CacheFolderPath()) << "an ordinary file where the cache folder goes";
  const fs::path local = std::getenv("XDG_CACHE_HOME");
  fs::create_directories(local);
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  EXPECT_TRUE(fs::is_regular_file(local / "VeyraPlugin" / "index.html"));
  EXPECT_EQ(Evaluate("Rectangle1", "typeof THREE.FBXLoader + ',' + typeof CANNON + ',' + location.host"),
            "function,object,scene.veyra.example");
  // The move to the other folder must be silent: no message box for the user.
  EXPECT_TRUE(platform::sim::MessageLog().empty());
}

TEST_F(PageDeployE2e, LinkPlantedAtThePagesPathIsNotWrittenThrough) {
  const fs::path victim = folder_ / "victim.html";
  // The link in the cache folder points at this file. Writing the page through the link would
  // replace this text, so the text must survive and an ordinary index.html must take the link's
  // place.
  std::ofstream(victim) << "<p>not ours</p>";
  fs::create_directories(CacheFolderPath());
  fs::create_symlink(victim, CacheFolderPath() / "index.html");

  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  EXPECT_EQ(ReadAll(victim), "<p>not ours</p>");
  EXPECT_FALSE(fs::is_symlink(CacheFolderPath() / "index.html"));
  EXPECT_EQ(Evaluate("Rectangle1", "typeof initScene"), "function");
}

TEST_F(PageDeployE2e, HostProcessesStartingAndEndingScenesInOneTemporaryFolderAllGetReady) {
  // Eight veyra-host processes, each starting and ending scenes three times, race on one fresh
  // cache folder: every scene must become ready (a partly written page never would).
  char temp[] = "/tmp/veyra-shared-temp-XXXXXX";
  ASSERT_NE(mkdtemp(temp), nullptr);
  const fs::path script = folder_ / "rounds.vhs";
  {
    // Each round creates a scene, waits up to 60 s for "ready", checks that the page's script has
    // run and deletes the scene. The round number in the variable names keeps an earlier round's
    // value from satisfying a later wait.
    std::ofstream out(script);
    out << "rect Rectangle1 160 120\n";
    for (int round = 0; round < 3; ++round) {
      out << "VeyraCreate Rectangle1 [Msg" << round << "]\nwaitfor [Msg" << round << "] ready 60000\n"
          << "VeyraExecute Rectangle1 \"typeof initScene\" [Page" << round << "]\n"
          << "expect [Page" << round << "] function 20000\nVeyraDelete Rectangle1\n";
    }
  }
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    // The inherited TMPDIR is left out, so that the shared folder appended below is the only entry
    // of that name.
    if (std::string(*entry).rfind("TMPDIR=", 0) != 0) environment.push_back(*entry);
  }
  environment.push_back(std::string("TMPDIR=") + temp);
  std::vector<char*> envp;
  // These pointers lead into the strings of the environment vector, which must not change until
  // the last host has been spawned.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string host = std::string(VEYRA_BINARY_DIR) + "/veyra-host";
  const std::string plugin = std::string(VEYRA_BINARY_DIR) + "/VeyraPlugin.so";
  std::vector<pid_t> hosts;
  for (int i = 0; i < 8; ++i) {
    std::string log = (folder_ / ("host" + std::to_string(i) + ".log")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is opened on the log first and standard error then duplicated from it, so
    // both end up in one file.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = {host, "--console", plugin, script.string()};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, host.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    hosts.push_back(pid);
  }
  // Waiting begins only after all eight have been started, so that they really overlap. A host
  // whose script fails shows its log.
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(hosts[i], &status, 0), hosts[i]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "host " << i << ":\n" << ReadAll(folder_ / ("host" + std::to_string(i) + ".log"));
  }
  fs::remove_all(temp);
}

class BigFilesE2e : public PageDeployE2e {
 protected:
  // An HTML document with `bytes` bytes of text in it that posts "shown:" and its title when it runs.
  void WriteHtml(const std::string& name, std::size_t bytes) {
    std::ofstream out(folder_ / name, std::ios::binary);
    // The bulk is a data block: the browser keeps its text without laying it out.
    out << "<!DOCTYPE html><html><head><meta charset=\"UTF-8\"><title>big \xC3\xA9</title></head><body>"
        << "<script type=\"text/plain\" id=\"bulk\">";
    const std::string line(1023, 'x');
    // Each pass writes 1024 bytes, 1023 letters and a line end, so the length is exact only for
    // multiples of 1024: 3 MiB gives 3072 lines.
    for (std::size_t written = 0; written < bytes; written += line.size() + 1) out << line << '\n';
    out << "</script><script>chrome.webview.postMessage('shown:' + document.title);</script></body></html>";
  }
  // The scene that loads the files, and another one of the same browser with a box in it.
  void StartTwoScenes() {
  AddRectangle("Rectangle1", 200, 150);
  AddRectangle("Other", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(CreateReadyScene("Other", "[OtherMsg]"));
  ASSERT_EQ(Evaluate("Other", "createBox('b'), 1"), "1");
  }
  // The box stays at the origin where it was made, so this answer shows both that the page
  // responds and that its content was not reloaded.
  bool SecondSceneAlive() { return Evaluate("Other", "getPosition('b')") == "0.000,0.000,0.000"; }
};

TEST_F(BigFilesE2e, HtmlFilesOverTwoMegabytesAreShownFromThePageHostAndTheOtherSceneGoesOn) {
  ASSERT_NO_FATAL_FAILURE(StartTwoScenes());
  const struct {
    const char* name;
    std::size_t bytes;
  } cases[] = {{"huge.html", 120u << 20}, {"three.html", 3u << 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteHtml(c.name, c.bytes);
    // Drops what the previous file posted: both files send the same text, and the old one would
    // end the wait too early.
    Variables()["[Msg]"].clear();
    ASSERT_TRUE(scene::LoadHtmlFile("Rectangle1", ("C:\\" + std::string(c.name)).c_str()));
    EXPECT_TRUE(platform::sim::MessageLog().empty());
    EXPECT_TRUE(PumpUntil([] { return WasWritten("[Msg]", "shown:big \xC3\xA9"); }, std::chrono::seconds(180)));
    // The text is plain ASCII, so its length in characters equals the bytes written, and a cut
    // file would show here. The host name shows that the document came from the page host.
    EXPECT_EQ(Evaluate("Rectangle1", "location.host + ',' + document.getElementById('bulk').textContent.length"),
              "scene.veyra.example," + std::to_string(c.bytes));
    EXPECT_TRUE(SecondSceneAlive());
  }
}

TEST_F(BigFilesE2e, ScriptFileTooBigForOneMessageIsRefusedWithTheReadMessage) {
  ASSERT_NO_FATAL_FAILURE(StartTwoScenes());
  {
    std::ofstream out(folder_ / "big.js", std::ios::binary);
    // The string alone is 33 MiB, so the file is refused as a whole.
    out << "window.big = '" << std::string(33u << 20, 'a') << "';\n";
  }
  EXPECT_FALSE(scene::LoadScriptFile("Rectangle1", "C:\\big.js"));
  ASSERT_EQ(platform::sim::MessageLog().size(), 1u);
  EXPECT_EQ(platform::sim::MessageLog()[0].text, "Could not read script file.");
  // No part of the script ran, and the page that was there before is still in place.
  EXPECT_EQ(Evaluate("Rectangle1", "typeof window.big + ',' + typeof initScene"), "undefined,function");
  EXPECT_TRUE(SecondSceneAlive());
}

}  // namespace
}  // namespace e2e
