// Every fixed limit at its edge and past it: 63/64-character names, long commands, page
// messages around 1,024 bytes, results around 4,096 bytes and of 1 MB, the 260-unit cache path.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "page/page_libraries.h"
#include "platform/posix/sim.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;

using Limits = SceneHostTest;

// Each added letter depends only on its position, so one stem gives names that are prefixes of
// each other: "Rect" goes on with 'e', 'f', whatever the length. A stem longer than the length is
// cut.
std::string NameOfLength(const std::string& stem, std::size_t length) {
  std::string name = stem;
  while (name.size() < length) name += static_cast<char>('a' + name.size() % 26);
  return name.substr(0, length);
}

TEST_F(Limits, RectangleNamesKeepSixtyThreeCharactersAndALongerNameFindsItsSceneByThem) {
  const std::string edge = NameOfLength("Rect", 63);
  const std::string past = NameOfLength("Long", 64);
  AddRectangle(edge, 160, 120);
  AddRectangle(past, 160, 120);
  ASSERT_TRUE(CreateReadyScene(edge, "[EdgeMsg]"));
  ASSERT_TRUE(CreateReadyScene(past, "[PastMsg]"));

  EXPECT_EQ(Evaluate(edge, "'edge'"), "edge");
  EXPECT_EQ(std::string(scene::Scenes()[scene::FindScene(edge.c_str())].rectName), edge);
  // The 64-character scene is stored under its first 63 characters and found by its whole name.
  const int slot = scene::FindScene(past.c_str());
  ASSERT_GE(slot, 0);
  EXPECT_EQ(std::string(scene::Scenes()[slot].rectName), past.substr(0, 63));
  EXPECT_EQ(Evaluate(past, "'past'"), "past");
  // Created again, it replaces itself in its own slot.
  ASSERT_TRUE(CreateReadyScene(past, "[PastMsg2]"));
  // The same slot shows that the second creation matched the stored 63 characters against the
  // 64-character name. Had the match failed, the scene would have taken a further slot and the
  // count below would be 3.
  EXPECT_EQ(scene::FindScene(past.c_str()), slot);
  EXPECT_EQ(Evaluate(past, "'again'"), "again");
  int live = 0;
  for (const scene::SceneSlot& s : scene::Scenes()) live += s.rectWindow != 0;
  EXPECT_EQ(live, 2);
}

TEST_F(Limits, MessageAndResultVariableNamesAreUsedWhole) {
  AddRectangle("Rectangle1", 160, 120);
  // 62 characters and the bracket make 63; the name further down has 63 and the bracket, so 64.
  const std::string edgeMsg = NameOfLength("[M", 62) + "]";
  ASSERT_EQ(edgeMsg.size(), 63u);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", edgeMsg));

  const std::string pastMsg = NameOfLength("[N", 63) + "]";
  AddRectangle("Rectangle2", 160, 120);
  ASSERT_TRUE(scene::CreateRenderer("Rectangle2", pastMsg.c_str()));
  ASSERT_TRUE(PumpUntil([&] { return WasWritten(pastMsg, "ready"); }));
  // A name cut to 63 characters would have sent "ready" to this variable instead.
  EXPECT_TRUE(Variables()[pastMsg.substr(0, 63)].empty());

  // The lengths rise so that the 63-character variable already holds "v63" when the longer names
  // run. A cut name would overwrite it with "v64" or "v200", which the last check would catch.
  for (std::size_t length : {63u, 64u, 200u}) {
    const std::string variable = NameOfLength("[Result", length);
    ASSERT_TRUE(scene::ExecuteJS("Rectangle1", "'v' + " + std::to_string(length), variable.c_str()));
    ASSERT_TRUE(PumpUntil([&] { return !Variables()[variable].empty(); })) << length;
    EXPECT_EQ(LastValue(variable), "v" + std::to_string(length));
    // (the 63-character name is the first 63 characters of the longer ones)
    if (length > 63) {
      EXPECT_NE(LastValue(variable.substr(0, 63)), "v" + std::to_string(length)) << length;
    }
  }
}

TEST_F(Limits, CommandsPastFourKilobytesRunWhole) {
  AddRectangle("Rectangle1", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  // A script command of exactly n bytes whose value is n: '<n - 12 x>'.length+12
  for (std::size_t n : {4095u, 4096u, 5000u, 100000u}) {
    // The quotes and .length+12 take 12 bytes themselves. For 4095 the string has 4083 letters,
    // and 4083 + 12 gives 4095 back; a script cut short would lose its closing quote and give no
    // such value.
    const std::string script = "'" + std::string(n - 12, 'x') + "'.length+12";
    ASSERT_EQ(script.size(), n);
    Act(kExecute, {"Rectangle1", script, "[Value]"});
    ASSERT_TRUE(PumpUntil([] { return !Variables()["[Value]"].empty(); })) << n;
    EXPECT_EQ(LastValue("[Value]"), std::to_string(n));
    // Without this the next length's wait would end at once on the old value.
    Variables().erase("[Value]");
  }
  // A built command past the buffer: a box named with 5,000 bytes, one a quote.
  const std::string name = NameOfLength("crate's", 5000);
  // The quote in the name has to survive being put into a script, or the script would break there.
  Act(kCreateBox, {"Rectangle1", name});
  Act(kGetPosition, {"Rectangle1", name, "[Position]"});
  ASSERT_TRUE(PumpUntil([] { return !Variables()["[Position]"].empty(); }));
  EXPECT_EQ(LastValue("[Position]"), "0.000,0.000,0.000");
  // The key's length shows that the page holds the name whole, with no escape character left in
  // it.
  EXPECT_EQ(Evaluate("Rectangle1", "Object.keys(objects)[0].length"), "5000");
}

TEST_F(Limits, PageMessagesAroundOneKilobyteArriveWhole) {
  AddRectangle("Rectangle1", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  // Byte lengths of UTF-8: 1022 + a two-byte letter ends at 1024 and straddles byte 1023.
  const struct {
    std::size_t asciiBytes;
    // The doubled backslash leaves the escape to JavaScript, so the command itself is plain ASCII
    // and the wider letter first exists in the page.
    const char* tail;  // JavaScript text appended
    std::size_t utf8Bytes;
  } cases[] = {{1023, "", 1023}, {1024, "", 1024}, {1022, "\\u00e9", 1024}, {1021, "\\u20ac", 1024}, {1025, "", 1025}};
  for (const auto& c : cases) {
    const std::string script = "chrome.webview.postMessage('m'.repeat(" + std::to_string(c.asciiBytes) + ") + '" +
                               c.tail + "'); 0";
    // The variable still holds "ready" or the previous case's message, and either would satisfy
    // the wait below.
    Variables().erase("[SceneMsg]");
    ASSERT_TRUE(scene::ExecuteJS("Rectangle1", script, nullptr));
    ASSERT_TRUE(PumpUntil([] { return !Variables()["[SceneMsg]"].empty(); })) << c.utf8Bytes;
    const std::string message = LastValue("[SceneMsg]");
    EXPECT_EQ(message.size(), c.utf8Bytes);
    // The size and this run of letters together show that nothing was lost or replaced before the
    // tail.
    EXPECT_EQ(message.substr(0, c.asciiBytes), std::string(c.asciiBytes, 'm'));
  }
}

TEST_F(Limits, ResultsAroundFourKilobytesAndOfOneMegabyteArriveWhole) {
  AddRectangle("Rectangle1", 160, 120);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[SceneMsg]"));
  const struct {
    const char* script;
    std::size_t bytes;
    // Compared as bytes: a cut between the two bytes of the accented letter would change the
    // ending as well as the size.
    const char* ending;
  } cases[] = {
      {"'r'.repeat(4095)", 4095, "r"},
      {"'r'.repeat(4096)", 4096, "r"},
      {"'r'.repeat(4094) + '\\u00e9'", 4096, "\xC3\xA9"},  // a letter across byte 4095
      {"'r'.repeat(1048575) + 'z'", 1048576, "z"},
  };
  for (const auto& c : cases) {
    const std::string value = Evaluate("Rectangle1", c.script);
    EXPECT_EQ(value.size(), c.bytes) << c.script;
    const std::string ending = c.ending;
    EXPECT_EQ(value.substr(value.size() - ending.size()), ending) << c.script;
  }
}

TEST_F(Limits, CachePathOfTwoHundredSixtyUnitsIsServedOneMoreFallsBackToThePageText) {
  // The longest deployed file is <temp>VeyraPlugin/ and the longest library path below it.
  std::string longest;
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    // The first character of a library path is left out, here and in the length compared, since
    // the folder name below brings its own slash.
    if (file.path.size() - 1 > longest.size()) longest = std::string(file.path.substr(1));
  }
  const std::string below = "VeyraPlugin/" + longest;
  for (std::size_t pathUnits : {259u, 260u}) {  // without the terminator
    // What remains for the temporary folder, its final slash included, so that the longest file's
    // path has exactly pathUnits.
    const std::size_t folderUnits = pathUnits - below.size();
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("veyra-limit-" + std::to_string(getpid()));
    std::string folder = base.string();
    while (folder.size() + 1 < folderUnits) {
      const std::size_t room = folderUnits - folder.size() - 1;  // before the final slash
      // Each turn adds a slash and up to 50 letters, keeping one unit for the final slash. With
      // room for 120 it adds 51, 51 and 18. With room for 1 a slash would start an empty name, so
      // a letter lengthens the last one instead.
      folder += room >= 2 ? "/" + std::string(std::min<std::size_t>(room - 1, 50), 'd') : "d";
    }
    folder += "/";
    ASSERT_EQ(folder.size(), folderUnits);
    std::filesystem::create_directories(folder);
    // Widening byte by byte keeps one unit per character only for an ASCII path, which the lengths
    // here rely on.
    platform::sim::SetTempFolder(std::u16string(folder.begin(), folder.end()));

    const std::string rect = "Rect" + std::to_string(pathUnits);
    AddRectangle(rect, 160, 120);
    ASSERT_TRUE(CreateReadyScene(rect, "[Msg" + std::to_string(pathUnits) + "]")) << pathUnits;
    // The terminator counts: 259 + 1 just fits in 260, while 260 + 1 does not.
    const bool fits = pathUnits + 1 <= 260;
    EXPECT_EQ(scene::Scenes()[scene::FindScene(rect.c_str())].pageServed, fits) << pathUnits;
    EXPECT_EQ(std::filesystem::exists(folder + "VeyraPlugin/index.html"), fits) << pathUnits;
    // When the longest path does not fit, even index.html, whose own path is shorter, is expected
    // to be absent: the files are deployed together or not at all.
    EXPECT_EQ(std::filesystem::exists(folder + below), fits) << pathUnits;
    // Expected in both cases, so the page text has to bring the scene functions and the loader
    // just as the served files do.
    EXPECT_EQ(Evaluate(rect, "typeof createBox + ',' + typeof THREE.GLTFLoader"), "function,function") << pathUnits;
    // Both lengths build under the same base, so removing it keeps the first turn's files from
    // being found in the second.
    std::filesystem::remove_all(base);
  }
}

}  // namespace
}  // namespace e2e
