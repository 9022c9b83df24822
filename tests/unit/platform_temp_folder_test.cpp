// The Linux temporary folder: the user's own, whatever $TMPDIR holds or what others planted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/posix/sim.h"

namespace {

namespace fs = std::filesystem;

// The tests point $TMPDIR at base folders of chosen modes below root_, call TempFolder and check
// both the path it returns and the mode of the folder on disk. Because the environment belongs to
// the whole process, the fixture saves $TMPDIR in SetUp and puts it back in TearDown. Narrow casts
// UTF-16 units one by one, which is right for ASCII paths alone. ModeOf uses lstat, so a planted
// link shows as a link and not as its target, and a path that cannot be read gives mode 0.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info.st_mode;
}

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    savedTmp_ = tmp ? tmp : "";
    // Kept apart from the text so that TearDown can tell an unset variable from one set to an
    // empty string.
    hadTmp_ = tmp != nullptr;
    root_ = fs::temp_directory_path() / ("veyra-temp-folder-" + std::to_string(getpid()));
    fs::create_directories(root_);
    platform::sim::SetTempFolder(u"");
  }
  void TearDown() override {
    if (hadTmp_) {
      setenv("TMPDIR", savedTmp_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    fs::remove_all(root_);
  }

  // A fresh base folder of the given mode, set as $TMPDIR.
  std::string UseBase(const std::string& name, mode_t mode) {
    const std::string base = (root_ / name).string();
    fs::create_directory(base);
    // Set separately because the umask can strip bits from the mode a folder is created with, and
    // the tests need 01777 exactly.
    chmod(base.c_str(), mode);
    setenv("TMPDIR", base.c_str(), 1);
    return base;
  }

  // For effective user id 1000 this is "veyra-1000", the folder name expected inside a base that
  // others can write to.
  const std::string own_ = "veyra-" + std::to_string(geteuid());
  fs::path root_;

 private:
  std::string savedTmp_;
  bool hadTmp_ = false;
};

TEST_F(TempFolderTest, ASharedBaseGetsAPrivateFolderOfTheUserAndAPrivateBaseIsUsedAsItIs) {
  const std::string shared = UseBase("shared", 01777);
  EXPECT_EQ(Narrow(platform::TempFolder()), shared + "/" + own_ + "/");
  // The mask drops the file type and the sticky bit, leaving the permission bits to compare.
  EXPECT_EQ(ModeOf(shared + "/" + own_) & 0777, 0700u);

  const std::string privateBase = UseBase("private", 0700);
  EXPECT_EQ(Narrow(platform::TempFolder()), privateBase + "/");

  ASSERT_TRUE(platform::CreateOwnFolder(platform::TempFolder(), u"VeyraPlugin"));
  EXPECT_EQ(ModeOf(privateBase + "/VeyraPlugin") & 0777, 0700u);
}

TEST_F(TempFolderTest, WhatOthersPlantedAtTheUsersFolderIsRefusedForAFreshPrivateFolder) {
  const struct {
    const char* name;
    std::function<void(const std::string& planted, const std::string& elsewhere)> plant;
    bool needsRoot;
  } cases[] = {
      {"link", [](const std::string& planted, const std::string& elsewhere) { symlink(elsewhere.c_str(), planted.c_str()); }, false},
      {"open folder", [](const std::string& planted, const std::string&) { mkdir(planted.c_str(), 0777); chmod(planted.c_str(), 0777); }, false},
      {"someone else's", [](const std::string& planted, const std::string&) { mkdir(planted.c_str(), 0700); chown(planted.c_str(), 65534, 65534); }, true},
      {"file", [](const std::string& planted, const std::string&) { std::ofstream(planted) << "x"; }, false},
  };
  for (const auto& c : cases) {
    if (c.needsRoot && geteuid() != 0) continue;  // only root can give a folder away
    const std::string base = UseBase(std::string("planted ") + c.name, 01777);
    const std::string elsewhere = base + "-elsewhere";
    fs::create_directory(elsewhere);
    const std::string planted = base + "/" + own_;
    c.plant(planted, elsewhere);

    const std::string chosen = Narrow(platform::TempFolder());
    // The chosen path has to start with the planted name plus "-", as in "veyra-1000-...", so the
    // planted entry itself is not accepted.
    EXPECT_EQ(chosen.rfind(planted + "-", 0), 0u) << c.name << ": " << chosen;
    EXPECT_EQ(ModeOf(chosen) & 0777, 0700u) << c.name;
    EXPECT_TRUE(S_ISDIR(ModeOf(chosen))) << c.name;
    // For the link case this shows that nothing was created through the link in the folder it
    // points to.
    EXPECT_TRUE(fs::is_empty(elsewhere)) << c.name;
  }
}

TEST_F(TempFolderTest, AnUnusableTmpdirFallsBackToTmp) {
  const std::string file = (root_ / "a file").string();
  std::ofstream(file) << "x";
  // Each part is short enough to be created, but together they give a path of more than 240
  // characters.
  const std::string deep = (root_ / std::string(120, 'd') / std::string(120, 'e')).string();
  fs::create_directories(deep);
  for (const std::string& tmpdir : {(root_ / "missing").string(), file, deep, std::string("relative/folder")}) {
    setenv("TMPDIR", tmpdir.c_str(), 1);
    // /tmp is a shared base, so the user's own folder name is added here as well.
    EXPECT_EQ(Narrow(platform::TempFolder()), "/tmp/" + own_ + "/") << tmpdir;
  }
}

}  // namespace
