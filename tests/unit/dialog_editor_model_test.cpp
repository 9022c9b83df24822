// The code editor's model: templates byte for byte, mode texts, caption, status line, Run
// button and the wrapping search.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/editor_model.h"
#include "dialogs/editor_templates.h"
#include "page/page_text.h"

namespace {

using dialogs::EditorCaption;
using dialogs::FindWrapping;

// Splits at line feeds and drops them. The rest after the last one is always added, so "a\nb\n"
// gives "a", "b" and "", and an empty text gives one empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  lines.emplace_back(text.substr(start));
  return lines;
}

TEST(EditorTemplates, ScriptTemplateHas28LinesEachEndingWithALineFeed) {
  const std::string_view t = dialogs::kScriptTemplate;
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 28);
  EXPECT_EQ(t.back(), '\n');
  EXPECT_EQ(t.find('\r'), std::string_view::npos);
  const auto lines = SplitLines(t);  // 28 lines and the empty rest after the last line feed
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "// Three.js Custom Script");
  EXPECT_EQ(lines[8], "var material = new THREE.MeshPhongMaterial({ ");
  EXPECT_EQ(lines[10], "    shininess: 100 ");
  EXPECT_EQ(lines[15], "objects['customSphere'] = sphere;");
  EXPECT_EQ(lines[27], "'Script loaded successfully';");
  for (int i = 0; i < 28; ++i)
    if (i != 8 && i != 10) {
      EXPECT_TRUE(lines[i].empty() || lines[i].back() != ' ') << i + 1;
    }
}

// The e2e scripts load the template from this copy, as the editor saves it, several times
// into one scene: the copy must stay the template.
TEST(EditorTemplates, TheE2eCopyOfTheScriptTemplateIsTheTemplate) {
  std::ifstream copy(VEYRA_SOURCE_DIR "/tests/e2e/actions/files/script_template.js", std::ios::binary);
  ASSERT_TRUE(copy.good());
  std::stringstream bytes;
  bytes << copy.rdbuf();
  EXPECT_EQ(bytes.str(), dialogs::kScriptTemplate);
}

// No final line feed means 66 of them for 67 lines. With one more at the end, SplitLines would
// return a 68th, empty entry.
TEST(EditorTemplates, HtmlTemplateHas67LinesAndNoFinalLineFeed) {
  const std::string_view t = dialogs::kHtmlTemplate;
  EXPECT_EQ(t.find('\r'), std::string_view::npos);
  const auto lines = SplitLines(t);
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[0], "<!DOCTYPE html>");
  EXPECT_EQ(lines[3], "    <meta charset=\"UTF-8\">");
  EXPECT_EQ(lines[12], "<script>");
  EXPECT_EQ(lines[66], "</html>");
  // These numbers count lines from 1, unlike the indexes around them. The lines look blank but
  // hold four spaces, which an editor that trims line ends would remove.
  for (int n : {21, 26, 31, 37, 39, 45}) EXPECT_EQ(lines[n - 1], "    ") << n;
  EXPECT_EQ(lines[31], "    // Add lights");
  EXPECT_EQ(lines[56], "window.onresize = function() {");
}

TEST(EditorTemplates, Line12LoadsThreeR128WithItsDigest) {
  const std::string line12 = SplitLines(dialogs::kHtmlTemplate)[11];
  EXPECT_EQ(line12,
            "<script src=\"https://cdnjs.cloudflare.com/ajax/libs/three.js/r128/three.min.js\" "
            "integrity=\"sha384-CI3ELBVUz9XQO+97x6nwMDPosPR5XvsxW2ua7N1Xeygeh1IxtgqtCkGfQY9WWdHu\" "
            "crossorigin=\"anonymous\"></script>");
  // The same element as the ScenePage's three.js core, whose digest the page tests check
  // against the published file.
  EXPECT_NE(page::ScenePageText().find(line12 + "\n"), std::string::npos);
}

TEST(EditorModes, FiltersExtensionsAndTemplatesByMode) {
  const auto& html = dialogs::TextsOf(dialogs::EditorMode::Html);
  const auto& script = dialogs::TextsOf(dialogs::EditorMode::JavaScript);
  using namespace std::string_view_literals;
  EXPECT_STREQ(html.name, "HTML");
  // The filter is a list of label and pattern pairs, each string ended by a NUL and the list by
  // one more. The sv suffix keeps the length, since a comparison as C strings would stop after the
  // first label.
  EXPECT_EQ(html.filter, "HTML Files (*.html;*.htm)\0*.html;*.htm\0All Files (*.*)\0*.*\0\0"sv);
  EXPECT_STREQ(html.defaultExtension, "html");
  EXPECT_EQ(html.templateText, dialogs::kHtmlTemplate);
  EXPECT_STREQ(script.name, "JavaScript");
  EXPECT_EQ(script.filter, "JavaScript Files (*.js)\0*.js\0All Files (*.*)\0*.*\0\0"sv);
  EXPECT_STREQ(script.defaultExtension, "js");
  EXPECT_EQ(script.templateText, dialogs::kScriptTemplate);
}

TEST(EditorCaption, FileNameAfterTheLastSeparatorAndTheMark) {
  struct Case {
    dialogs::EditorMode mode;
    const char* path;
    bool modified;
    const char* caption;
  } cases[] = {
      {dialogs::EditorMode::JavaScript, "", false, "Veyra JavaScript Editor - Untitled"},
      {dialogs::EditorMode::Html, "", true, "Veyra HTML Editor - Untitled *"},
      {dialogs::EditorMode::Html, "C:\\pub\\scenes\\a.html", false, "Veyra HTML Editor - a.html"},
      {dialogs::EditorMode::Html, "C:\\pub/x\\b.htm", true, "Veyra HTML Editor - b.htm *"},
      {dialogs::EditorMode::JavaScript, "/home/u/c.js", false, "Veyra JavaScript Editor - c.js"},
      {dialogs::EditorMode::JavaScript, "d.js", false, "Veyra JavaScript Editor - d.js"},
      {dialogs::EditorMode::JavaScript, "C:\\dir\\", false, "Veyra JavaScript Editor - "},
  };
  // Only an empty path reads "Untitled". A path that ends in a separator has an empty file name,
  // and the caption then ends after the dash and its space.
  for (const Case& c : cases) EXPECT_EQ(EditorCaption(c.mode, c.path, c.modified), c.caption);
}

TEST(EditorStatus, StatusLineRunButtonAndSceneName) {
  EXPECT_EQ(dialogs::StatusLineText(1, 1, 0, 1, dialogs::EditorMode::JavaScript),
            "Line 1, Col 1  |  0 chars, 1 lines  |  JavaScript");
  EXPECT_EQ(dialogs::StatusLineText(12, 7, 2031, 67, dialogs::EditorMode::Html),
            "Line 12, Col 7  |  2031 chars, 67 lines  |  HTML");
  EXPECT_EQ(dialogs::RunButtonText(""), "Run in Scene");
  EXPECT_EQ(dialogs::RunButtonText("Rectangle1"), "Run in Rectangle1");
  EXPECT_EQ(dialogs::EditorSceneName(nullptr), "");
  // Names are cut to 63 characters, so 80 go in and 63 come out; a null name counts as empty.
  EXPECT_EQ(dialogs::EditorSceneName(std::string(80, 'r').c_str()), std::string(63, 'r'));
}

// The last argument is the offset where the search starts. When nothing is found from there to the
// end, the search goes on from the beginning, and nullopt means the text has no match at all.
TEST(EditorSearch, ForwardFromTheSelectionEndThenWrapping) {
  const std::u16string text = u"cube sphere cube Cube Würfel";
  EXPECT_EQ(FindWrapping(text, u"cube", 0), 0u);
  EXPECT_EQ(FindWrapping(text, u"cube", 4), 12u);  // from the end of the first match
  EXPECT_EQ(FindWrapping(text, u"cube", 16), 0u);  // past the last match: wraps around
  EXPECT_EQ(FindWrapping(text, u"Cube", 0), 17u);  // case-sensitive
  // The text has 28 characters, so an offset of 100 lies past its end. It must be accepted and
  // wrap around to the match at 5.
  EXPECT_EQ(FindWrapping(text, u"sphere", 100), 5u);
  EXPECT_EQ(FindWrapping(text, u"ürf", 0), 23u);   // offsets count characters, as the control does
  EXPECT_EQ(FindWrapping(text, u"cone", 0), std::nullopt);
  // An empty search text finds nothing, although a plain find would report a match at offset 0.
  EXPECT_EQ(FindWrapping(text, u"", 0), std::nullopt);
  EXPECT_EQ(FindWrapping(u"", u"x", 0), std::nullopt);
}

// A fold that maps ASCII and the Latin-1 and Cyrillic capitals here to small letters.
void TestFold(std::u16string& text) {
  for (char16_t& unit : text)
    if ((unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7)) unit += 0x20;
    else if (unit >= 0x410 && unit <= 0x42F) unit += 0x20;
}

// With a fold both sides are compared folded and the offsets are the text's own.
TEST(EditorSearch, AFoldMatchesEitherCaseAtTheTextsOwnOffsets) {
  const std::u16string text = u"Un caf\u00e9. Un CAF\u00c9. \u0416\u0436";
  EXPECT_EQ(FindWrapping(text, u"CAF\u00c9", 0, TestFold), 3u);
  EXPECT_EQ(FindWrapping(text, u"CAF\u00c9", 4, TestFold), 12u);
  EXPECT_EQ(FindWrapping(text, u"CAF\u00c9", 13, TestFold), 3u);  // wraps
  EXPECT_EQ(FindWrapping(text, u"CAF\u00c9", 0), 12u);            // no fold: case-sensitive
  EXPECT_EQ(FindWrapping(text, u"\u0436\u0416", 0, TestFold), 18u);
  EXPECT_EQ(FindWrapping(text, u"\u0436\u0416", 0), std::nullopt);
  EXPECT_EQ(FindWrapping(text, u"", 0, TestFold), std::nullopt);
}

// At 144 pixels per inch the editor's rows are half again as long; a status line font taller
// than its 20 pixels (scaled) makes the line taller about its middle and the text area shorter.
TEST(EditorLayout, RowsScaleWithThePixelsPerInchAndTheStatusLineFitsItsFont) {
  using dialogs::EditorLayout;
  using dialogs::PixelRect;
  const dialogs::LayoutScale s{144};
  const auto scaled = EditorLayout(1185, 834, 150, s);
  EXPECT_EQ(scaled.textArea, (PixelRect{8, 54, 1170, 706}));
  EXPECT_EQ(scaled.statusLine, (PixelRect{8, 766, 885, 30}));
  EXPECT_EQ(scaled.run, (PixelRect{900, 763, 150, 39}));
  EXPECT_EQ(scaled.close, (PixelRect{1065, 763, 105, 39}));
  const auto tall = EditorLayout(1185, 834, 150, s, 36);
  EXPECT_EQ(tall.statusLine, (PixelRect{8, 760, 885, 42}));
  EXPECT_EQ(tall.textArea.y + tall.textArea.height + 6, tall.statusLine.y);
  EXPECT_EQ(dialogs::EditorLayout(790, 556, 100, {}, 16).statusLine, (PixelRect{5, 511, 590, 20}));
  EXPECT_EQ(dialogs::RunButtonWidth(120, s), 150);
  EXPECT_EQ(dialogs::RunButtonWidth(150, s), 166);
  EXPECT_EQ(dialogs::EditorOpeningWidth(150, 0, s), 1200);
  EXPECT_EQ(dialogs::EditorMinimumWidth(166, 0, s), 916);
  const auto placed = dialogs::ToolbarLayout({{5, 50, 40}, {60, 65, 100}}, 5, 26, s);
  EXPECT_EQ(placed[0], (PixelRect{8, 8, 75, 39}));
  EXPECT_EQ(placed[1], (PixelRect{90, 8, 116, 39}));  // 98 wide at 144, widened by 18
}

TEST(EditorLayout, RunIsAsWideAsItsLabelAndTheRowMakesRoom) {
  using dialogs::EditorLayout;
  using dialogs::PixelRect;
  // A label that fits keeps the 100-pixel button and the row as laid out on WM_SIZE.
  EXPECT_EQ(dialogs::RunButtonWidth(60), 100);
  // The button takes the label's width plus 10, but at least 100. A label of 90 just fits, and 91
  // is the first to widen it.
  EXPECT_EQ(dialogs::RunButtonWidth(90), 100);
  EXPECT_EQ(dialogs::RunButtonWidth(91), 101);
  EXPECT_EQ(dialogs::RunButtonWidth(134), 144);  // "Run in Rectangle1" in the system font
  // The arguments are width, height and Run's width. Across 790 pixels Close ends at 780, Run ends
  // at 700, 10 before Close, and the status line ends at 595, 5 before Run.
  const auto standard = EditorLayout(790, 556, 100);
  EXPECT_EQ(standard.textArea, (PixelRect{5, 36, 780, 471}));
  EXPECT_EQ(standard.statusLine, (PixelRect{5, 511, 590, 20}));
  EXPECT_EQ(standard.run, (PixelRect{600, 509, 100, 26}));
  EXPECT_EQ(standard.close, (PixelRect{710, 509, 70, 26}));
  // A wider Run grows to the left: Close stays, the status line gives way.
  const auto wide = EditorLayout(790, 556, 150);
  // Run's right edge stays at 700, so 50 more pixels move its left edge from 600 to 550 and
  // shorten the status line from 590 to 540.
  EXPECT_EQ(wide.run, (PixelRect{550, 509, 150, 26}));
  EXPECT_EQ(wide.close, standard.close);
  EXPECT_EQ(wide.statusLine, (PixelRect{5, 511, 540, 20}));
  EXPECT_LE(wide.statusLine.x + wide.statusLine.width, wide.run.x);
  EXPECT_LE(wide.run.x + wide.run.width, wide.close.x);
  // The smallest and the opening width grow only by what Run takes beyond 100 pixels.
  EXPECT_EQ(dialogs::EditorMinimumWidth(100), 600);
  EXPECT_EQ(dialogs::EditorMinimumWidth(150), 650);
  EXPECT_EQ(dialogs::EditorOpeningWidth(150), 800);
  // The opening width is 800 unless the minimum is larger. With Run at 460 the minimum is 600 +
  // 360 = 960, while at 150 it is only 650 and 800 stands.
  EXPECT_EQ(dialogs::EditorOpeningWidth(460), 960);
  const auto narrowest = EditorLayout(960 - 10, 400, 460);
  // At a width of 950 Run starts at 400, so the status line keeps 400 - 5 - 5 = 390 pixels.
  EXPECT_GE(narrowest.statusLine.width, 390);
  // The second argument is a further demand for width that does not add to Run's; the larger one
  // counts. Run asks for 50 here, which covers the 20, while on the next line Run asks for nothing
  // and the 20 decides.
  EXPECT_EQ(dialogs::EditorMinimumWidth(150, 20), 650);
  EXPECT_EQ(dialogs::EditorMinimumWidth(100, 20), 620);
}

TEST(EditorLayout, ToolbarButtonsWidenForTheirLabelsAndTheRestMoveRight) {
  using dialogs::PixelRect;
  // New fits its 50 pixels; Template (65) needs 70 for a 60-pixel label; a separator has none.
  const std::vector<dialogs::ToolbarItem> items{{5, 50, 40}, {60, 65, 60}, {130, 2, 0}, {140, 45, 20}};
  // Each item gives its x, its width and its label's width; the 5 and 26 are the row's top and
  // height.
  const auto placed = dialogs::ToolbarLayout(items, 5, 26);
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0], (PixelRect{5, 5, 50, 26}));
  // The 60-pixel label needs 70, which is 5 more than the button has, so everything to its right
  // moves by 5: the separator from 130 to 135 and the last button from 140 to 145.
  EXPECT_EQ(placed[1], (PixelRect{60, 5, 70, 26}));
  // A label width of 0 adds no margin, so the separator stays 2 pixels wide.
  EXPECT_EQ(placed[2], (PixelRect{135, 5, 2, 26}));
  EXPECT_EQ(placed[3], (PixelRect{145, 5, 45, 26}));
}

}  // namespace
