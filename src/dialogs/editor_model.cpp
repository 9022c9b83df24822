/*
 * Computes the editor's texts, search results and control rectangles from plain values, so the
 * rules work without a window. The caller measures labels and font in screen pixels and passes
 * them in; design lengths go through the scale here. Button widths come first, because the layout
 * and the window's minimum width are both derived from them.
 */
#include "dialogs/editor_model.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/editor_templates.h"
#include "dialogs/file_filters.h"

namespace dialogs {
namespace {

using namespace std::string_view_literals;

const EditorModeTexts kHtmlTexts{"HTML", FileFilterOf(catalogue::FileKind::Html), "html",
                                 kHtmlTemplate};
const EditorModeTexts kScriptTexts{"JavaScript", FileFilterOf(catalogue::FileKind::Script), "js",
                                   kScriptTemplate};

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
  // snprintf cuts at the buffer's size and still ends the text with a NUL.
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
                                        std::size_t from, CaseFold fold) {
  if (needle.empty()) return std::nullopt;
  // Declared outside the branch because text and needle are pointed at them and are read until the
  // end.
  std::u16string foldedText, foldedNeedle;
  if (fold != nullptr) {
    foldedText.assign(text);
    foldedNeedle.assign(needle);
    fold(foldedText);
    fold(foldedNeedle);
    text = foldedText;
    needle = foldedNeedle;
  }
  std::size_t found = text.find(needle, std::min(from, text.size()));
  // The second search covers the whole text, not just the part before `from`, so a match that
  // straddles that offset is found: "abc" in "abcabc" from 1 gives 3, from 4 gives 0.
  if (found == std::string_view::npos) found = text.find(needle);
  if (found == std::string_view::npos) return std::nullopt;
  return found;
}

int FittedButtonWidth(int width, int labelWidth, LayoutScale s) {
  // At 96 pixels per inch a label of 95 needs 95 + 2 * 5 = 105, so a button of 100 grows to 105.
  return labelWidth > 0 ? std::max(width, labelWidth + 2 * s(kButtonTextMargin)) : width;
}

int RunButtonWidth(int labelWidth, LayoutScale s) {
  return FittedButtonWidth(s(kRunButtonWidth), labelWidth, s);
}

std::vector<PixelRect> ToolbarLayout(const std::vector<ToolbarItem>& items, int y, int height,
                                     LayoutScale s) {
  std::vector<PixelRect> placed;
  int shift = 0;
  for (const ToolbarItem& item : items) {
    const int width = FittedButtonWidth(s(item.width), item.labelWidth, s);
    placed.push_back({s(item.x) + shift, s(y), width, s(height)});
    // Growth adds up along the row: a button of 50 widened to 70 moves all later ones by 20.
    shift += width - s(item.width);
  }
  return placed;
}

EditorLayoutRects EditorLayout(int width, int height, int runWidth, LayoutScale s,
                               int lineHeight) {
  // The 90 is Close's offset of 80 plus the gap of 10. With a width of 800 and Run at 100, Run
  // spans 610 to 710 and Close starts at 720.
  const int runLeft = width - s(90) - runWidth;
  // A taller status line grows up and down alike, about the middle of the bottom row.
  const int statusHeight = std::max(s(20), lineHeight + s(4));  // the sunken frame's room
  const int bottomRow = height - s(47);
  const int statusTop = height - s(45) - (statusHeight - s(20)) / 2;
  return {{s(5), s(36), width - s(10), statusTop - s(36) - s(4)},
          {s(5), statusTop, std::max(0, runLeft - s(10)), statusHeight},
          {runLeft, bottomRow, runWidth, s(26)},
          {width - s(80), bottomRow, s(70), s(26)}};
}

int EditorMinimumWidth(int runWidth, int toolbarGrowth, LayoutScale s) {
  // The larger growth counts, not the sum, since toolbar and Run sit in different rows: Run at 140
  // and a toolbar growth of 25 give 640.
  return s(kEditorMinimumWidth) +
         std::max({0, runWidth - s(kRunButtonWidth), toolbarGrowth});
}

int EditorOpeningWidth(int runWidth, int toolbarGrowth, LayoutScale s) {
  return std::max(s(kEditorWidth), EditorMinimumWidth(runWidth, toolbarGrowth, s));
}

}  // namespace dialogs
