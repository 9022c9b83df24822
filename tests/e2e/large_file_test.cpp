// Sizes past what one DevTools message holds: a file served from a mapped drive while a second
// scene of the same browser keeps answering, and a script that cannot be sent.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scene/scene_api.h"
#include "scene_host.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A multiple of the 1 MiB block written below, so the loop ends on exactly this size: 125,829,120
// bytes.
constexpr std::size_t kFileBytes = 120u << 20;

// The first term repeats every 256 bytes; the second shifts it by one for each MiB, so
// neighbouring MiB blocks that changed places would show. Byte 3 is 21, and byte 3 of the second
// MiB is 22.
unsigned char PatternByte(std::size_t i) { return static_cast<unsigned char>(i * 7 + (i >> 20)); }

using LargeFiles = SceneHostTest;

TEST_F(LargeFiles, A120MiBFileIsServedWholeAndAnotherSceneKeepsAnswering) {
  const fs::path folder = fs::temp_directory_path() / ("veyra-large-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "big.bin";
  {
    // The enclosing block closes the stream, so that all bytes are written out before the page
    // fetches the file.
    std::ofstream out(file, std::ios::binary);
    std::vector<char> block(1u << 20);
    for (std::size_t start = 0; start < kFileBytes; start += block.size()) {
      for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(PatternByte(start + i));
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  AddRectangle("Loader", 160, 120);
  AddRectangle("Other", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Loader", "[LoaderMsg]"));
  ASSERT_TRUE(CreateReadyScene("Other", "[OtherMsg]"));

  // The first two bytes, one past the first MiB, one past the middle and the very last. The
  // expected text becomes "125829120:0,7,22,137,112".
  const std::vector<std::size_t> samples = {0, 1, (1u << 20) + 3, kFileBytes / 2 + 11, kFileBytes - 1};
  std::string indexes;
  std::string expected = std::to_string(kFileBytes) + ":";
  for (std::size_t i : samples) {
    indexes += (indexes.empty() ? "" : ",") + std::to_string(i);
    expected += (expected.back() == ':' ? "" : ",") + std::to_string(PatternByte(i));
  }
  // The file's path is absolute, so its leading slash separates the host from the path.
  const std::string url = "https://veyra-drive-c" + file.string();
  // The script ends in 1 and returns while the fetch is still running; window.big is the only way
  // the outcome is seen. A failure is stored there too, which ends the polling and shows its
  // reason in the comparison.
  ASSERT_EQ(Evaluate("Loader", "window.big = 'pending'; fetch('" + url +
                                   "').then(r => r.arrayBuffer()).then(b => { const v = new Uint8Array(b); "
                                   "window.big = v.length + ':' + [" + indexes +
                                   "].map(i => v[i]).join(','); }).catch(e => { window.big = 'failed ' + e; }); 1"),
            "1");
  std::string big = "pending";
  // Asking the other scene in each round, between two looks at the loading one, is what proves
  // that it answers during the transfer.
  for (int round = 0; round < 600 && big == "pending"; ++round) {
    EXPECT_EQ(Evaluate("Other", "6 * 7"), "42") << round;
    big = Evaluate("Loader", "window.big");
  }
  EXPECT_EQ(big, expected);
  EXPECT_EQ(Evaluate("Other", "typeof createBox"), "function");
  fs::remove_all(folder);
}

TEST_F(LargeFiles, AScriptTooLargeForOneMessageFailsAloneAndTheScenesGoOn) {
  AddRectangle("Big", 160, 120);
  AddRectangle("Other", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Big", "[BigMsg]"));
  ASSERT_TRUE(CreateReadyScene("Other", "[OtherMsg]"));
  // The quotes and ".length" add 9 bytes to each script. The smaller size leaves 4,096 bytes below
  // 100 MiB for them and for what wraps the script in a message; the larger one is past 100 MiB by
  // itself.
  for (const std::size_t length : {(100u << 20) - 4096, 100u << 20}) {
    const bool fits = length < (100u << 20);
    const std::string variable = "[Length" + std::to_string(length) + "]";
    ASSERT_TRUE(scene::ExecuteJS("Big", "'" + std::string(length, 'x') + "'.length", variable.c_str()));
    // The outcome of the wait is left unchecked because the larger script is expected to run into
    // its 3 seconds; the comparison that follows decides both cases.
    PumpUntil([&] { return !Variables()[variable].empty(); }, std::chrono::seconds(fits ? 120 : 3));
    EXPECT_EQ(LastValue(variable), fits ? std::to_string(length) : "") << length;
    EXPECT_EQ(Evaluate("Big", "1 + 1"), "2") << length;
    EXPECT_EQ(Evaluate("Other", "6 * 7"), "42") << length;
  }
}

}  // namespace
}  // namespace e2e
