// Linux file names found as Windows finds them: without regard to letter case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/utf.h"
#include "platform/platform.h"
#include "platform/posix/sim.h"

namespace {

namespace fs = std::filesystem;

// Each test runs against a real folder tree that SetUp builds under the temporary folder, named by
// process id so that parallel runs stay apart. Found turns a UTF-8 path relative to root_ into a
// full wide path, asks the platform layer for the name on disk and converts the answer back; Under
// gives the full path to compare it with. The first test checks the lookup itself, the second the
// same rule when files are opened through a drive letter.
class CaseLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("veyra-case-" + std::to_string(getpid()));
    fs::create_directories(root_ / "Models" / "Caf\xC3\xA9");
    fs::create_directories(root_ / "Textures");
    Write("Models/Caf\xC3\xA9/mp5sil.bmp", "bmp");
    // This name and the next, like the b.png pair, are separate files only on a case-sensitive
    // file system; elsewhere the second write would replace the first.
    Write("Models/exact.png", "exact");
    Write("Models/EXACT.PNG", "other");
    Write("Textures/b.png", "lower");
    Write("Textures/B.png", "upper");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  std::string Found(const std::string& relative) {
    return base::WideToUtf8(platform::PathIgnoringCase(base::Utf8ToWide(root_.string() + "/" + relative)));
  }
  std::string Under(const std::string& relative) { return root_.string() + "/" + relative; }

  fs::path root_;
};

TEST_F(CaseLookupTest, FindsEachComponentThatIsMissingAsWritten) {
  // For b.PNG neither file is an exact match, and B.png wins because 'B' (0x42) sorts before 'b'
  // (0x62), although the asked letter is small.
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"Models/Caf\xC3\xA9/mp5sil.bmp", "Models/Caf\xC3\xA9/mp5sil.bmp"},  // as written
      {"MODELS/CAF\xC3\x89/MP5SIL.BMP", "Models/Caf\xC3\xA9/mp5sil.bmp"},  // \xC3\x89 is the capital of \xC3\xA9
      {"models/caf\xC3\xA9/Mp5Sil.Bmp", "Models/Caf\xC3\xA9/mp5sil.bmp"},
      {"Models/exact.png", "Models/exact.png"},  // an exact name wins over another case
      {"Models/EXACT.PNG", "Models/EXACT.PNG"},
      {"Models/Exact.png", "Models/EXACT.PNG"},  // two in other cases: the first in byte order
      {"textures/b.PNG", "Textures/B.png"},
      {"Models/none.png", "Models/none.png"},  // missing in any case: as asked
      {"nothing/mp5sil.bmp", "nothing/mp5sil.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.asked), Under(c.found)) << c.asked;
}

TEST_F(CaseLookupTest, AuthorsFilesOpenInAnyCaseThroughTheirDrive) {
  platform::sim::SetDriveFolder('D', root_.string() + "/");
  for (const char* path : {"D:\\MODELS\\caf\xC3\xA9\\MP5SIL.BMP", "\\\\?\\D:\\models\\Caf\xC3\xA9\\mp5sil.bmp"}) {
    const platform::File file = platform::OpenFileForReading(base::Utf8ToWide(path));
    ASSERT_NE(file, platform::kNoFile) << path;
    char bytes[8] = {};
    std::uint32_t read = 0;
    // The buffer is larger than the file, so read must come back as 3 for the string to equal
    // "bmp".
    EXPECT_TRUE(platform::ReadFileBytes(file, bytes, sizeof bytes, &read));
    EXPECT_EQ(std::string(bytes, read), "bmp");
    platform::CloseFile(file);
  }
  EXPECT_EQ(platform::OpenFileForReading(u"D:\\Models\\none.bmp"), platform::kNoFile);
  platform::sim::SetDriveFolder('D', "");
}

}  // namespace
