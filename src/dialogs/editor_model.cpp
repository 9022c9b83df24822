/*
 * Supplies the code editor's fixed texts, formatted strings, search and pixel arithmetic, with no
 * state beyond two constant sets of texts. TextsOf picks the set by mode, and the caption and
 * status line take the mode's name from it. FittedButtonWidth serves both the toolbar and the Run
 * button; the Run width and toolbar growth that result feed the minimum window width, which in
 * turn bounds the opening width.
 */
#include "dialogs/editor_model.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/editor_templates.h"

namespace dialogs {
namespace {

using namespace std::string_view_literals;

// The filters contain NULs, so they need the sv literal; made from a plain char pointer they would
// end at the first one.
const EditorModeTexts kHtmlTexts{
    "HTML", "HTML Files (*.html;*.htm)\0*.html;*.htm\0All Files (*.*)\0*.*\0\0"sv, "html",
    kHtmlTemplate};
const EditorModeTexts kScriptTexts{"JavaScript",
                                   "JavaScript Files (*.js)\0*.js\0All Files (*.*)\0*.*\0\0"sv,
                                   "js", kScriptTemplate};

}  // namespace

const EditorModeTexts& TextsOf(EditorMode mode) {
  return mode == EditorMode::Html ? kHtmlTexts : kScriptTexts;
}

std::string_view FileNameOf(std::string_view path) {
  std::size_t cut = path.rfind('\\');
  if (cut == std::string_view::npos) cut = path.rfind('/');
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string EditorCaption(EditorMode mode, std::string_view path, bool modified) {
  const std::string_view name = path.empty() ? "Untitled"sv : FileNameOf(path);
  return std::string("Veyra ") + TextsOf(mode).name + " Editor - " + std::string(name) +
         (modified ? " *" : "");
}

std::string StatusLineText(int line, int column, int chars, int lines, EditorMode mode) {
  char text[160];
  std::snprintf(text, sizeof text, "Line %d, Col %d  |  %d chars, %d lines  |  %s", line, column,
                chars, lines, TextsOf(mode).name);
  return text;
}

std::string RunButtonText(std::string_view sceneName) {
  if (sceneName.empty()) return "Run in Scene";
  return "Run in " + std::string(sceneName);
}

std::string EditorSceneName(const char* rectangleName) {
  if (rectangleName == nullptr) return {};
  return std::string(std::string_view(rectangleName).substr(0, kMaxSceneNameChars));
}

std::optional<std::size_t> FindWrapping(std::u16string_view text, std::u16string_view needle,
                                        std::size_t from) {
  if (needle.empty()) return std::nullopt;
  // The start is clamped because find is also given offsets past the end. In "abcabc", "bc" from 5
  // is not found, so the second search from 0 gives 1.
  std::size_t found = text.find(needle, std::min(from, text.size()));
  if (found == std::string_view::npos) found = text.find(needle);
  if (found == std::string_view::npos) return std::nullopt;
  return found;
}

int FittedButtonWidth(int width, int labelWidth) {
  return labelWidth > 0 ? std::max(width, labelWidth + 2 * kButtonTextMargin) : width;
}

int RunButtonWidth(int labelWidth) { return FittedButtonWidth(kRunButtonWidth, labelWidth); }

std::vector<PixelRect> ToolbarLayout(const std::vector<ToolbarItem>& items, int y, int height) {
  std::vector<PixelRect> placed;
  int shift = 0;
  for (const ToolbarItem& item : items) {
    const int width = FittedButtonWidth(item.width, item.labelWidth);
    placed.push_back({item.x + shift, y, width, height});
    // The shift adds up: if two buttons grow by 8 and 4, the items after both move by 12.
    shift += width - item.width;
  }
  return placed;
}

EditorLayoutRects EditorLayout(int width, int height, int runWidth) {
  // For width 800 and Run 100, Run spans 610 to 710, Close starts at 720 and the status line ends
  // at 605.
  const int runLeft = width - 90 - runWidth;
  return {{5, 36, width - 10, height - 85},
          {5, height - 45, std::max(0, runLeft - 10), 20},
          {runLeft, height - 47, runWidth, 26},
          {width - 80, height - 47, 70, 26}};
}

int EditorMinimumWidth(int runWidth, int toolbarGrowth) {
  // The two rows share one window width, so only the larger growth counts: a Run of 130 and a
  // toolbar growth of 12 give 630.
  return kEditorMinimumWidth + std::max({0, runWidth - kRunButtonWidth, toolbarGrowth});
}

int EditorOpeningWidth(int runWidth, int toolbarGrowth) {
  return std::max(kEditorWidth, EditorMinimumWidth(runWidth, toolbarGrowth));
}

}  // namespace dialogs
