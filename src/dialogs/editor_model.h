// The code editor's texts and rules that need no window: mode texts, caption, status line,
// the Run button, the scene name and the wrapping search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/layout_scale.h"

namespace dialogs {

struct EditorModeTexts {
  const char* name;              // "HTML" or "JavaScript"
  std::string_view filter;       // common-dialog filter: pairs of NUL-terminated texts, then NUL
  const char* defaultExtension;  // without the dot
  std::string_view templateText;
};
const EditorModeTexts& TextsOf(EditorMode mode);

// Control identifiers of the editor and of its Find dialog.
enum EditorControl : int {
  kEditorClose = 2,
  kTextArea = 200,
  kNewButton = 201,
  kOpenButton = 202,
  kSaveButton = 203,
  kSaveAsButton = 204,
  kUndoButton = 205,
  kCutButton = 206,
  kCopyButton = 207,
  kPasteButton = 208,
  kFindButton = 210,
  kTemplateButton = 211,
  kRunButton = 212,
  kStatusLine = 215,
  kSearchBox = 100,
  kMatchCaseBox = 101,
  // Commands of the editor's keys that no button has.
  kFindNextCommand = 220,
  kSelectAllCommand = 221,
};

constexpr std::size_t kMaxSceneNameChars = 63;
constexpr std::size_t kMaxSearchChars = 255;

// The part of the path after its last "\", else after its last "/", else the whole path.
std::string_view FileNameOf(std::string_view path);
// "Veyra <mode> Editor - <file name or Untitled>" and " *" when modified.
std::string EditorCaption(EditorMode mode, std::string_view path, bool modified);
std::string StatusLineText(int line, int column, int chars, int lines, EditorMode mode);
constexpr const char* kInitialStatusText = "Line 1, Col 1  |  0 chars, 1 lines";
std::string RunButtonText(std::string_view sceneName);
// The rectangle name as the editor keeps it: at most 63 characters; null is empty.
std::string EditorSceneName(const char* rectangleName);

// Maps a text's letters to one case in place, one UTF-16 unit for one, so that offsets stay.
using CaseFold = void (*)(std::u16string& text);
// Search from `from` to the end, then from the start: the offset of the match. Without a
// fold the search is case-sensitive; with one, text and needle are compared folded.
std::optional<std::size_t> FindWrapping(std::u16string_view text, std::u16string_view needle,
                                        std::size_t from, CaseFold fold = nullptr);

// The bottom row and the text area for a client area of width x height. Run is 100 pixels
// wide, or as wide as its label needs; Close keeps to the right edge, Run ends 10 pixels
// before it, and the status line ends 5 pixels before Run. Lengths are pixels at 96 pixels
// per inch, scaled to the screen's; widths measured from labels are the screen's already.
struct PixelRect {
  int x, y, width, height;
  bool operator==(const PixelRect& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};
struct EditorLayoutRects {
  PixelRect textArea, statusLine, run, close;
};
constexpr int kRunButtonWidth = 100;
constexpr int kButtonTextMargin = 5;  // each side of a button's label
// A button's width: the given one, or its label's with the margins when that is wider.
int FittedButtonWidth(int width, int labelWidth, LayoutScale s = {});
int RunButtonWidth(int labelWidth, LayoutScale s = {});
// The toolbar row left to right: each button as wide as FittedButtonWidth, the items after a
// widened button moved right by what it grew. A label width of 0 keeps the item as it is.
struct ToolbarItem {
  int x, width, labelWidth;
};
// Items and the row are given at 96 pixels per inch, label widths at the screen's.
std::vector<PixelRect> ToolbarLayout(const std::vector<ToolbarItem>& items, int y, int height,
                                     LayoutScale s = {});
// The status line is at least as tall as a line of its font (lineHeight, the screen's).
EditorLayoutRects EditorLayout(int width, int height, int runWidth, LayoutScale s = {},
                               int lineHeight = 0);
// The smallest window is 600 x 400 and grows by what a wider Run takes from the status line
// or by what the toolbar grew, whichever is more; the editor opens 800 x 590, wider when that
// minimum is wider.
constexpr int kEditorMinimumWidth = 600;
constexpr int kEditorMinimumHeight = 400;
constexpr int kEditorWidth = 800;
constexpr int kEditorHeight = 590;
int EditorMinimumWidth(int runWidth, int toolbarGrowth = 0, LayoutScale s = {});
int EditorOpeningWidth(int runWidth, int toolbarGrowth = 0, LayoutScale s = {});

}  // namespace dialogs
