// Reads of a file at an offset: each read gets the bytes it names whatever reads came before,
// and only the file's end cuts one short (the Linux side; the Windows side reads the drive
// files the win32 trust test serves).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/utf.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

TEST(PlatformFileRead, ReadsAtAnOffsetGetTheirOwnBytesAndStopOnlyAtTheEnd) {
  const fs::path path = fs::path(testing::TempDir()) / "read_at.bin";
  std::ofstream(path, std::ios::binary) << "0123456789abcdefghij";
  const platform::File file = platform::OpenFileForReading(base::Utf8ToWide(path.string().c_str()));
  ASSERT_NE(file, platform::kNoFile);
  const struct {
    std::uint64_t offset;
    std::uint32_t bytes;
    const char* got;
  } cases[] = {
      {10, 5, "abcde"}, {0, 4, "0123"}, {18, 8, "ij"}, {20, 4, ""}, {400, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    char buffer[16] = {};
    std::uint32_t read = 99;
    ASSERT_TRUE(platform::ReadFileBytesAt(file, c.offset, buffer, c.bytes, &read));
    EXPECT_EQ(std::string(buffer, read), c.got);
  }
  platform::CloseFile(file);
  fs::remove(path);
}

}  // namespace
