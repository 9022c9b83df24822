// The generated action reference: the committed pages are what the catalogue gives today, and
// the drift check notices every way a folder can fall out of step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/categories.h"
#include "catalogue/catalogue.h"
#include "reference_check.h"
#include "reference_html.h"
#include "reference_pages.h"

namespace {

namespace fs = std::filesystem;

// The generator is checked from three sides: its output against the committed folder, its pages
// and example scripts against the catalogue, and its drift check against folders damaged on
// purpose. Read and Write move whole files in binary, so comparisons are byte for byte. The drift
// fixture builds a folder that is in step, and each case then makes one change and expects one
// complaint. The PNG test covers the validity check that the fixture itself relies on.
const fs::path kCommitted = fs::path(VEYRA_SOURCE_DIR) / "docs/reference";

// A file that cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// An empty list gives "", so comparing with "" means no problems, and a failure prints them in
// full.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Reference, CommittedPagesAndPicturesAreInStepWithTheCatalogue) {
  // Stops here if the tables are faulty, since a comparison with pages made from them would say
  // nothing useful.
  ASSERT_EQ(Joined(reference::TableProblems()), "") << "the pages cannot be generated";
  EXPECT_EQ(Joined(reference::DriftIn(kCommitted.string())), "")
      << "run bash scripts/reference.sh and commit docs/reference";
}

TEST(Reference, EveryActionHasOneSectionAndTheIndexLinksIt) {
  const reference::Files pages = reference::Pages();
  // A multiset, so that an action described twice counts 2 and fails; a set would hide the repeat.
  std::multiset<std::string> sections;
  for (const auto& [name, text] : pages) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Dropping three characters removes "## " and leaves the name, which starts with "Veyra".
      if (line.rfind("## Veyra", 0) == 0) sections.insert(line.substr(3));
    }
  }
  std::size_t actions = 0;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    if (entry.id == 0) continue;
    ++actions;
    EXPECT_EQ(sections.count(entry.name), 1u) << entry.name;
    // The closing "](" makes the name match whole, so a longer name that begins the same way does
    // not satisfy it.
    EXPECT_NE(pages.at("README.md").find(std::string("[") + entry.name + "]("), std::string::npos) << entry.name;
  }
  // With each action found exactly once, equal totals rule out a section whose action is not in
  // the catalogue.
  EXPECT_EQ(sections.size(), actions);
  EXPECT_EQ(pages.size(), 1 + catalogue::kCategoryCount) << "the index and a page per category";
}

TEST(Reference, EveryExampleRunsItsActionAndThoseWithAPictureSaveTheLinkedOne) {
  const reference::Files scripts = reference::ExampleScripts();
  const std::vector<std::string> pictures = reference::LinkedPictures();
  const std::set<std::string> linked(pictures.begin(), pictures.end());
  std::size_t saving = 0;
  for (const auto& [file, script] : scripts) {
    const std::string name = fs::path(file).stem().string();
    // The line break before and the space after make the name a whole word at the start of a line.
    EXPECT_NE(script.find("\n" + name + " Rectangle1"), std::string::npos) << "runs its own action: " << name;
    const bool saves = script.find("savepng [Shot] \"[PubDir]" + name + ".png\"") != std::string::npos;
    // Checked both ways: a linked picture must be saved by its script, and a script without a
    // linked picture must not save one.
    EXPECT_EQ(saves, linked.count("images/" + name + ".png") == 1) << name;
    saving += saves;
  }
  // Catches a linked picture that has no script, which the loop over scripts cannot see.
  EXPECT_EQ(saving, pictures.size());
}

class ReferenceDrift : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("veyra-reference-" + std::to_string(::getpid()));
    // The drift test calls SetUp again for each case, so the damage of the previous one has to be
    // cleared first.
    fs::remove_all(folder_);
    for (const auto& [name, text] : reference::Pages()) Write(folder_ / name, text);
    const std::string png = Read(kCommitted / reference::LinkedPictures().front());
    ASSERT_TRUE(reference::IsPng(png));
    // Each link gets the bytes of the first picture; the redrawn case depends on this, because the
    // last picture's committed bytes then count as a change.
    for (const std::string& picture : reference::LinkedPictures()) Write(folder_ / picture, png);
    // Written last because it is made from the pictures already in the folder.
    Write(folder_ / reference::kSearchablePage,
          reference::SearchablePage(reference::Pages(), reference::PictureReaderOf(folder_.string())));
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ReferenceDrift, IsReportedForEachWayAFolderFallsOutOfStep) {
  ASSERT_EQ(Joined(reference::DriftIn(folder_.string())), "");
  const std::string picture = reference::LinkedPictures().back();
  const struct {
    const char* what;
    std::function<void(const fs::path&)> change;
    std::string expected;
  } cases[] = {
      {"a page edited by hand", [](const fs::path& f) { Write(f / "objects.md", Read(f / "objects.md") + "\nmore\n"); },
       "objects.md is not what the catalogue gives today"},
      {"a page lost", [](const fs::path& f) { fs::remove(f / "physics.md"); }, "physics.md is missing"},
      {"a page of no category", [](const fs::path& f) { Write(f / "weather.md", "# Veyra - Weather\n"); },
       "weather.md belongs to no category"},
      {"a picture lost", [&](const fs::path& f) { fs::remove(f / picture); }, picture + " is linked but missing"},
      {"a picture that is text", [&](const fs::path& f) { Write(f / picture, "not a picture"); },
       picture + " is not a PNG file"},
      {"the searchable page lost", [](const fs::path& f) { fs::remove(f / reference::kSearchablePage); },
       "reference.html is missing"},
      {"the searchable page edited by hand",
       [](const fs::path& f) { Write(f / reference::kSearchablePage, Read(f / reference::kSearchablePage) + "<p>"); },
       "reference.html is not what the pages and pictures give today"},
      {"a picture redrawn and the searchable page not rewritten",
       [&](const fs::path& f) { Write(f / picture, Read(kCommitted / reference::LinkedPictures().back())); },
       "reference.html is not what the pages and pictures give today"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.change(folder_);
    // The whole text is compared, so a change must give exactly one complaint; a lost picture, for
    // example, must not also report reference.html.
    EXPECT_EQ(Joined(reference::DriftIn(folder_.string())), c.expected + "\n") << c.what;
  }
}

TEST(ReferencePng, AcceptsOnlyAWholePngFile) {
  const std::string png = Read(kCommitted / reference::LinkedPictures().front());
  // 33 bytes are the 8-byte signature and the 25-byte IHDR chunk, so the edits below stay inside
  // the file.
  ASSERT_GT(png.size(), 33u);
  std::string zeroWidth = png;
  // The width is the 4 bytes at offset 16, after the signature (8), the chunk length (4) and the
  // chunk type (4).
  zeroWidth.replace(16, 4, std::string(4, '\0'));
  // IEND takes 12 bytes, so cutting 5 leaves its chunk incomplete, while the GIF row keeps the
  // file's length and changes just its first 6 bytes.
  const struct {
    const char* what;
    std::string bytes;
    bool expected;
  } cases[] = {
      {"a rendered picture", png, true},
      {"empty", "", false},
      {"the signature alone", png.substr(0, 8), false},
      {"cut short", png.substr(0, png.size() - 5), false},
      {"with bytes after IEND", png + "x", false},
      {"a zero width", zeroWidth, false},
      {"another signature", "GIF89a" + png.substr(6), false},
  };
  for (const auto& c : cases) EXPECT_EQ(reference::IsPng(c.bytes), c.expected) << c.what;
}

}  // namespace
