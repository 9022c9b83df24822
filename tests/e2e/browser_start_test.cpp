// Starting the browser: whatever $TMPDIR holds, one browser for a burst of scenes, and a
// browser that cannot start says so once.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "faults_actions.h"
#include "hostlink/host_context.h"
#include "platform/posix/sim.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene_host.h"
#include "scoped_setting.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

using test_host::ScopedSetting;

class BrowserStart : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    // The process id keeps test processes that run side by side apart. The path is fixed here,
    // before a test changes TMPDIR, which temp_directory_path reads.
    scratch_ = fs::temp_directory_path() / ("veyra-start-" + std::to_string(getpid()));
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    // The base fixture ends first, so the folder is removed after the scenes that may use it.
    SceneHostTest::TearDown();
    fs::remove_all(scratch_);
  }
  fs::path scratch_;
};

// Tries a missing folder, a plain file and existing folders with paths of 120 and 300 characters.
// Each must still give a served page, an index.html in the cache folder and a page in which
// createBox is a function.
TEST_F(BrowserStart, AnyTmpdirGivesAReadySceneWithItsPageServedFromAPrivateFolder) {
  const fs::path file = scratch_ / "a file";
  std::ofstream(file) << "not a folder";
  // The 1 is the separator: a scratch path of 30 characters gets a slash and 89 letters, 120 in
  // all.
  const fs::path long120 = scratch_ / std::string(120 - scratch_.string().size() - 1, 'l');
  // The 102 is the 100 letters m and two separators, which leaves 78 letters n: 120 + 1 + 100 + 1
  // + 78 = 300.
  const fs::path long300 = long120 / std::string(100, 'm') / std::string(300 - long120.string().size() - 102, 'n');
  fs::create_directories(long300);
  ASSERT_EQ(long120.string().size(), 120u);
  ASSERT_EQ(long300.string().size(), 300u);

  platform::sim::SetTempFolder(u"");  // the folder follows TMPDIR again
  int run = 0;
  for (const fs::path& tmpdir : {scratch_ / "missing", file, long120, long300}) {
    ScopedSetting setting("TMPDIR", tmpdir.string());
    const std::string rect = "Rect" + std::to_string(++run);
    AddRectangle(rect, 160, 120);
    ASSERT_TRUE(CreateReadyScene(rect, "[Msg" + rect + "]")) << tmpdir;
    EXPECT_TRUE(scene::Scenes()[scene::FindScene(rect.c_str())].pageServed) << tmpdir;
    // Asked while the changed TMPDIR is still in force, because the setting ends with this round
    // of the loop.
    const std::u16string temp = platform::TempFolder();
    // Copies each UTF-16 unit into one char, which keeps ASCII paths intact.
    const std::string cache = std::string(temp.begin(), temp.end()) + "VeyraPlugin";
    EXPECT_TRUE(fs::exists(cache + "/index.html")) << cache;
    struct stat info {};
    ASSERT_EQ(stat(cache.c_str(), &info), 0) << cache;
    // 077 selects the permission bits of group and others: mode 0700 passes, 0755 does not.
    EXPECT_EQ(info.st_mode & 077, 0u) << cache;
    EXPECT_EQ(Evaluate(rect, "typeof createBox"), "function") << tmpdir;
    scene::ShutdownSceneHosting();  // the next case starts a browser of its own
  }
}

// The test pumps no messages between the eight calls, so a scene can ask for an environment before
// an earlier request is answered. One child process must still serve them all.
TEST_F(BrowserStart, EightScenesCreatedInABurstShareOneBrowser) {
  constexpr int kScenes = 8;
  for (int i = 0; i < kScenes; ++i) {
    const std::string rect = "Burst" + std::to_string(i);
    AddRectangle(rect, 160, 120);
    // Each scene writes to a variable of its own, so one scene's "ready" cannot stand for
    // another's.
    ASSERT_TRUE(scene::CreateRenderer(rect.c_str(), ("[Msg" + rect + "]").c_str()));
  }
  ASSERT_TRUE(PumpUntil(
      [] {
        for (int i = 0; i < kScenes; ++i) {
          if (!WasWritten("[MsgBurst" + std::to_string(i) + "]", "ready")) return false;
        }
        return true;
      },
      std::chrono::seconds(120)));
  EXPECT_EQ(ChildBrowserProcesses().size(), 1u);
  for (int i = 0; i < kScenes; ++i) EXPECT_EQ(Evaluate("Burst" + std::to_string(i), "6 * 7"), "42") << i;
}

TEST_F(BrowserStart, ABrowserThatCannotStartIsReportedOnceInABoxAndALaterStartWorks) {
  const fs::path program = scratch_ / "failing-browser";
  std::ofstream(program) << "#!/bin/sh\necho 'cannot open the display' >&2\nexit 3\n";
  fs::permissions(program, fs::perms::owner_all);
  hostlink::Host().mainWindow = AddRectangle("MainWindow", 640, 480);
  {
    ScopedSetting setting("VEYRA_CHROMIUM", program.string());
    for (const char* rect : {"Failing1", "Failing2", "Failing3"}) {
      AddRectangle(rect, 160, 120);
      ASSERT_TRUE(scene::CreateRenderer(rect, "[Failing]"));
    }
    // Once every creation has failed, no other box can come.
    ASSERT_TRUE(PumpUntil([] { return SceneEnded("Failing1") && SceneEnded("Failing2") && SceneEnded("Failing3"); },
                          std::chrono::seconds(30)));
    const auto boxes = platform::sim::MessageLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Veyra");
    EXPECT_EQ(boxes[0].owner, hostlink::Host().mainWindow);
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(boxes[0].text, "Chromium could not start: exit status 3\n\ncannot open the display");
    EXPECT_FALSE(WasWritten("[Failing]", "ready"));
  }
  hostlink::Host().mainWindow = 0;
  scene::ShutdownSceneHosting();
  AddRectangle("Working", 160, 120);
  EXPECT_TRUE(CreateReadyScene("Working", "[Working]"));
  EXPECT_EQ(platform::sim::MessageLog().size(), 1u);
}

// A program that takes Chromium's pipe and never answers; it writes its process id and its
// profile folder into `record`.
void WriteSilentBrowser(const fs::path& program, const fs::path& record) {
  std::ofstream(program) << "#!/bin/sh\n"
                         << "for a; do case \"$a\" in --user-data-dir=*) folder=\"${a#--user-data-dir=}\";; esac; done\n"
                         << "echo $$ \"$folder\" > '" << record.string() << "'\n"
                         << "exec sleep 600\n";
  fs::permissions(program, fs::perms::owner_all);
}

TEST_F(BrowserStart, ABrowserThatNeverAnswersEndsInOneBoxWithinTheReadyWaitAndLeavesNothingBehind) {
  const fs::path program = scratch_ / "silent-browser";
  const fs::path record = scratch_ / "silent-browser.txt";
  WriteSilentBrowser(program, record);
  hostlink::Host().mainWindow = AddRectangle("MainWindow", 640, 480);
  {
    ScopedSetting setting("VEYRA_CHROMIUM", program.string());
    for (const char* rect : {"Silent1", "Silent2"}) {
      AddRectangle(rect, 160, 120);
      ASSERT_TRUE(scene::CreateRenderer(rect, "[Silent]"));
    }
    scene::ExecuteJS("Silent1", "1", nullptr);  // waits for "ready" as long as any action does
    const auto boxes = platform::sim::MessageLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Veyra");
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(boxes[0].text, "Chromium could not start: its browser process did not answer for 8 seconds");
    ASSERT_TRUE(PumpUntil([] { return SceneEnded("Silent1") && SceneEnded("Silent2"); }));
    EXPECT_EQ(platform::sim::MessageLog().size(), 1u);

    pid_t pid = 0;
    std::string folder;
    std::ifstream(record) >> pid >> folder;
    ASSERT_GT(pid, 0);
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(fs::exists(folder)) << folder;
    EXPECT_NE(kill(pid, 0), 0) << "the silent browser still runs";
  }
  hostlink::Host().mainWindow = 0;
  scene::ShutdownSceneHosting();
  AddRectangle("Working", 160, 120);
  EXPECT_TRUE(CreateReadyScene("Working", "[Working]"));
}

// The host ends while the first answer of its browser is still awaited: the browser is stopped
// and its profile removed all the same.
TEST_F(BrowserStart, AHostThatEndsBeforeItsBrowserAnsweredLeavesNoProfileBehind) {
  const fs::path program = scratch_ / "silent-browser";
  const fs::path record = scratch_ / "silent-browser.txt";
  WriteSilentBrowser(program, record);
  const fs::path script = scratch_ / "ends-at-once.vhs";
  std::ofstream(script) << "rect Rectangle1 160 120\nVeyraCreate Rectangle1 [Msg]\nwait 1000\n";
  const std::string host = std::string(VEYRA_BINARY_DIR) + "/veyra-host";
  const std::string plugin = std::string(VEYRA_BINARY_DIR) + "/VeyraPlugin.so";
  {
    ScopedSetting setting("VEYRA_CHROMIUM", program.string());
    ASSERT_EQ(std::system((host + " " + plugin + " '" + script.string() + "' >/dev/null 2>&1").c_str()), 0);
  }
  pid_t pid = 0;
  std::string folder;
  std::ifstream(record) >> pid >> folder;
  ASSERT_FALSE(folder.empty()) << "the silent browser never started";
  EXPECT_FALSE(fs::exists(folder)) << folder;
}

// A stopped browser takes no command: sends go on returning at once, the scenes being created
// fail in one box, and a later scene gets a new browser.
TEST_F(BrowserStart, AStoppedBrowserNeverHoldsTheHostAndALaterSceneGetsANewOne) {
  hostlink::Host().mainWindow = AddRectangle("MainWindow", 640, 480);
  AddRectangle("Live", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Live", "[Live]"));
  const std::vector<pid_t> stopped = ChildBrowserProcesses();
  ASSERT_EQ(stopped.size(), 1u);
  ASSERT_EQ(kill(stopped[0], SIGSTOP), 0);

  const std::string script = "var big = '" + std::string(1u << 20, 'b') + "'; big.length";
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(scene::ExecuteJS("Live", script, "[Big]"));
  for (const char* rect : {"During1", "During2"}) {
    AddRectangle(rect, 160, 120);
    ASSERT_TRUE(scene::CreateRenderer(rect, "[During]"));
  }
  // Once the live scene and both creations have ended, no other box and no value can come.
  ASSERT_TRUE(PumpUntil([] { return SceneEnded("Live") && SceneEnded("During1") && SceneEnded("During2"); },
                        std::chrono::seconds(30)));
  const auto boxes = platform::sim::MessageLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Veyra");
  const std::set<std::string> silences = {"Chromium stopped: its browser process did not answer for 8 seconds",
                                          "Chromium stopped: it took no command for 8 seconds"};
  EXPECT_EQ(silences.count(boxes[0].text), 1u) << boxes[0].text;
  EXPECT_TRUE(Variables()["[Big]"].empty());
  EXPECT_TRUE(ChildBrowserProcesses().empty()) << "the stopped browser was left";

  hostlink::Host().mainWindow = 0;
  AddRectangle("After", 160, 120);
  EXPECT_TRUE(CreateReadyScene("After", "[After]"));
  EXPECT_EQ(Evaluate("After", "6 * 7"), "42");
}

// The profile folder on a process's command line; empty when it has none.
std::string ProfileFolderOf(pid_t pid) {
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  const std::string prefix = "--user-data-dir=";
  for (std::string argument; std::getline(cmdline, argument, '\0');) {
    if (argument.compare(0, prefix.size(), prefix) == 0) return argument.substr(prefix.size());
  }
  return {};
}

// A process that has not ended (a zombie has).
bool Running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Whether a running process has `text` in its command line.
bool ProcessNaming(const std::string& text) {
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    if (line.find(text) != std::string::npos && Running(static_cast<pid_t>(std::stol(name)))) return true;
  }
  return false;
}

TEST_F(BrowserStart, TheProfileOfAHostKilledWithSignalNineIsSweptByTheNextStart) {
  // Profiles of a base folder of this test's own: other hosts on the machine sweep theirs.
  ScopedSetting tmpdir("TMPDIR", scratch_.string());
  int report[2];
  ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);  // the browser must not hold the report open
  const pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    // A host of its own: a ready scene, its browser and folder reported, then it waits to die.
    close(report[0]);
    AddRectangle("Killed", 160, 120);
    const std::vector<pid_t> browsers = CreateReadyScene("Killed", "[Killed]") ? ChildBrowserProcesses() : std::vector<pid_t>();
    const std::string line =
        (browsers.size() == 1 ? std::to_string(browsers[0]) + " " + ProfileFolderOf(browsers[0]) : "0") + "\n";
    (void)!write(report[1], line.data(), line.size());
    close(report[1]);
    for (;;) pause();
  }
  close(report[1]);
  std::string line;
  char chunk[512];
  for (ssize_t n; line.find('\n') == std::string::npos && (n = read(report[0], chunk, sizeof chunk)) > 0;) {
    line.append(chunk, static_cast<std::size_t>(n));
  }
  close(report[0]);
  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  std::istringstream fields(line);
  pid_t browser = 0;
  std::string folder;
  fields >> browser >> folder;
  ASSERT_GT(browser, 0) << "the killed host's scene never got ready";
  ASSERT_FALSE(folder.empty());
  // Its browser dies with it (the parent-death signal), and the browser's helpers after it (the
  // crash handler names the folder); the folder stays behind.
  ASSERT_TRUE(PumpUntil([&] { return !Running(browser) && !ProcessNaming(folder); }, std::chrono::seconds(20)))
      << (Running(browser) ? "the browser still runs" : "a helper naming the folder still runs");
  EXPECT_TRUE(fs::exists(folder + "/veyra-host.lock")) << folder;

  AddRectangle("Next", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Next", "[Next]"));
  EXPECT_FALSE(fs::exists(folder)) << folder;
}

}  // namespace
}  // namespace e2e
