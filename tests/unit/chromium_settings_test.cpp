// Which Chromium program is run: the one on PATH, or the program behind Debian's launcher
// script; a configured program is run as it is.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "browser/chromium/settings.h"
#include "scoped_setting.h"

namespace chromium {
namespace {

namespace fs = std::filesystem;

void WriteProgram(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  // The temporary stream closes at the end of the line above, so the text is on disk by now. A
  // stream creates its file without the execute right, which owner_all adds.
  fs::permissions(path, fs::perms::owner_all);
}

TEST(ChromiumSettings, ThePathsChromiumIsRunUnlessItIsALauncherScriptWithItsProgramBehindIt) {
  const test_host::ScopedSetting path("PATH", getenv("PATH"));
  const test_host::ScopedSetting configured("VEYRA_CHROMIUM", nullptr);
  // The process id keeps two test runs at the same time out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("veyra-settings-" + std::to_string(getpid()));
  const struct {
    const char* what;
    const char* launcher;  // the text of <prefix>/bin/chromium
    bool programBehind;    // <prefix>/lib/chromium/chromium exists
    bool runsTheProgram;
  } cases[] = {
      {"a launcher script with its program", "#!/bin/sh\nexec true\n", true, true},
      {"a launcher script alone", "#!/bin/sh\nexec true\n", false, false},
      {"a program, not a script", "\x7f" "ELF", true, false},
  };
  int run = 0;
  for (const auto& c : cases) {
    // A numbered directory per case keeps the program written by case 1 from being found behind
    // the lone launcher of case 2.
    const fs::path prefix = root / std::to_string(++run);
    WriteProgram(prefix / "bin/chromium", c.launcher);
    // The literal is in two pieces because E is a hex digit and would otherwise be read as part of
    // the escape.
    if (c.programBehind) WriteProgram(prefix / "lib/chromium/chromium", "\x7f" "ELF");
    // PATH holds just this directory, so a Chromium installed on the machine cannot be found
    // instead.
    setenv("PATH", (prefix / "bin").c_str(), 1);
    const fs::path expected = c.runsTheProgram ? prefix / "lib/chromium/chromium" : prefix / "bin/chromium";
    EXPECT_EQ(ChromiumExecutable(), expected.string()) << c.what;
  }
  // Directory 1 has a program behind its launcher, so the search through PATH would give
  // lib/chromium/chromium here. The configured path must win.
  setenv("VEYRA_CHROMIUM", (root / "1/bin/chromium").c_str(), 1);
  EXPECT_EQ(ChromiumExecutable(), (root / "1/bin/chromium").string()) << "a configured launcher is run as it is";
  fs::remove_all(root);
}

}  // namespace
}  // namespace chromium
