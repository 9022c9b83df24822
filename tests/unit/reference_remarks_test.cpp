// The reference's remarks name the page test or e2e line that shows each of them, and the
// generator refuses a remark whose check names nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "remark_checks.h"

namespace {

namespace fs = std::filesystem;

// The first test runs the checker over the real source tree and expects no complaint; the second
// builds a small tree with one page test file and one script and feeds CheckProblem both good and
// bad references. A reference has the form "path: text", where the text is a test title or a
// script line depending on the file. CheckProblem returns an empty optional when the reference is
// found and otherwise the message to show.
TEST(ReferenceRemarks, EveryRemarkOfTheCatalogueNamesATestThatExists) {
  std::string missing;
  for (const std::string& line : reference::MissingChecks(VEYRA_SOURCE_DIR)) missing += line + "\n";
  EXPECT_EQ(missing, "");
}

TEST(ReferenceRemarks, ACheckIsFoundOnlyAsAPageTestOrAScriptLine) {
  const fs::path root = fs::temp_directory_path() / ("veyra-remarks-" + std::to_string(::getpid()));
  fs::create_directories(root / "tests/page");
  fs::create_directories(root / "tests/e2e/actions");
  // The titles cover both quote styles and an escaped quote, which has to match its unescaped
  // form. The last line is a comment, so its words must not count as a test.
  std::ofstream(root / "tests/page/core.test.mjs") << "  test('the mouse starts on', () => {});\n"
                                                   << "  test('Earth\\'s gravity', () => {});\n"
                                                   << "  test(\"a 'move'\", () => {});\n"
                                                   << "  // the wheel zooms\n";
  // The second line is indented, yet it is looked up below without the leading spaces.
  std::ofstream(root / "tests/e2e/actions/camera.vhs") << "VeyraPan Rectangle1 1 0\n  expect [X] 1.000\n";
  // Titles and lines must match whole: "the mouse starts" is refused although a longer title
  // begins with it.
  const struct {
    const char* check;
    const char* problem;  // nullptr: found
  } cases[] = {
      {"tests/page/core.test.mjs: the mouse starts on", nullptr},
      {"tests/page/core.test.mjs: Earth's gravity", nullptr},
      {"tests/page/core.test.mjs: a 'move'", nullptr},
      {"tests/e2e/actions/camera.vhs: VeyraPan Rectangle1 1 0", nullptr},
      {"tests/e2e/actions/camera.vhs: expect [X] 1.000", nullptr},
      {"tests/page/core.test.mjs: the wheel zooms", "tests/page/core.test.mjs has no test \"the wheel zooms\""},
      {"tests/page/core.test.mjs: the mouse starts", "tests/page/core.test.mjs has no test \"the mouse starts\""},
      {"tests/e2e/actions/camera.vhs: VeyraPan Rectangle1", "tests/e2e/actions/camera.vhs has no line \"VeyraPan Rectangle1\""},
      {"tests/page/gone.test.mjs: anything", "tests/page/gone.test.mjs does not exist"},
      {"README.md: Veyra", "README.md is neither a page test file nor an e2e script"},
      {"the mouse starts on", "names no test (\"the mouse starts on\")"},
      {nullptr, "names no test (\"\")"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> problem = reference::CheckProblem(root.string(), c.check);
    // Streaming a null char pointer is undefined, so the row with a null check is labelled "null".
    EXPECT_EQ(problem.value_or("found"), c.problem ? c.problem : "found") << (c.check ? c.check : "null");
  }
  fs::remove_all(root);
}

}  // namespace
