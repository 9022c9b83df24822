// The base address given to an HTML file shown in a scene.
#include <gtest/gtest.h>

#include <string>

#include "scene/document_base.h"

namespace {

constexpr char kFile[] = "https://c.veyra/My%20Pages/scene.html";
constexpr char kBase[] = "<base href=\"https://c.veyra/My%20Pages/\">";

TEST(SceneDocumentBase, TheFileFolderBecomesTheBaseAfterALeadingDoctype) {
  const std::string base = kBase;
  const struct {
    const char* html;
    std::string expected;
  } cases[] = {
      {"<!doctype html><img src=\"a.png\">", "<!doctype html>" + base + "<img src=\"a.png\">"},
      {"\n  <!DOCTYPE html>\n<html>", "\n  <!DOCTYPE html>" + base + "\n<html>"},
      {"\xef\xbb\xbf<!doctype html><p>", "\xef\xbb\xbf<!doctype html>" + base + "<p>"},
      {"\xef\xbb\xbf<p>", "\xef\xbb\xbf" + base + "<p>"},
      {"<html><head></head>", base + "<html><head></head>"},
      {"<!doctype html", base + "<!doctype html"},
      {"", base},
      // a base of the author's own stays the one that counts
      {"<head><base href=\"https://example.org/\"></head>", "<head><base href=\"https://example.org/\"></head>"},
      {"<BASE target=\"_top\">", "<BASE target=\"_top\">"},
      // words that only start like it are no base element
      {"<basefont><p>", base + "<basefont><p>"},
  };
  for (const auto& c : cases) EXPECT_EQ(scene::WithFolderBase(c.html, kFile), c.expected) << c.html;
}

TEST(SceneDocumentBase, OnlyAWebAddressGivesABaseAndAQuoteCannotEndIt) {
  EXPECT_EQ(scene::WithFolderBase("<p>", "/tmp/scene.html"), "<p>");
  EXPECT_EQ(scene::WithFolderBase("<p>", "scene.html"), "<p>");
  EXPECT_EQ(scene::WithFolderBase("<p>", "https://c.veyra/a\"b/s.html"), "<base href=\"https://c.veyra/a%22b/\"><p>");
}

}  // namespace
