// The embedded ScenePage and the copy written into the build tree.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "page/page_text.h"

namespace {

// Compares the embedded page byte for byte with the written index.html, then checks its frame and
// its characters. The file is read in binary so that line ends stay as they are, and a file that
// cannot be opened reads as empty, which the first test reports before it compares.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr std::string_view kStartCall = "initScene(0x1a1a2e);";
constexpr std::string_view kEnding = "</script></body></html>";

TEST(PageText, EmbeddedTextEqualsTheWrittenDocument) {
  const std::string written = ReadFile(std::string(VEYRA_BINARY_DIR) + "/page/index.html");
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(page::ScenePageText(), std::string_view(written));
}

TEST(PageText, DoctypeFirstStartCallLastClosingTagsAtTheEnd) {
  const std::string_view page = page::ScenePageText();
  EXPECT_EQ(page.substr(0, 15), "<!DOCTYPE html>");
  ASSERT_GE(page.size(), kEnding.size());
  EXPECT_EQ(page.substr(page.size() - kEnding.size()), kEnding);

  const size_t start = page.find(kStartCall);
  ASSERT_NE(start, std::string_view::npos);
  // First and last occurrence coincide, so the call stands in the page once.
  EXPECT_EQ(page.rfind(kStartCall), start);
  const std::string_view rest = page.substr(start + kStartCall.size());
  EXPECT_EQ(rest.find_first_not_of(" \n"), rest.size() - kEnding.size()) << "only the closing tags follow";

  for (std::string_view declaration : {"\nvar ", "\nfunction "}) {
    // Only declarations at the start of a line count. If there is none, rfind gives npos, which is
    // not below start, so the page needs at least one of each kind.
    EXPECT_LT(page.rfind(declaration), start) << declaration.substr(1);
  }
}

TEST(PageText, PlainAsciiWithLineFeeds) {
  for (char c : page::ScenePageText()) {
    const auto byte = static_cast<unsigned char>(c);
    ASSERT_TRUE(byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7f)) << int(byte);
  }
}

}  // namespace
