// The code editor's texts and rules that need no window: mode texts, caption, status line,
// the Run button, the scene name and the wrapping search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"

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
};

constexpr std::size_t kMaxPathChars = 259;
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

// Case-sensitive search from `from` to the end, then from the start: the offset of the match.
std::optional<std::size_t> FindWrapping(std::string_view text, std::string_view needle,
                                        std::size_t from);

}  // namespace dialogs
