// Driving the code editor: its controls, message boxes, the common file dialogs and files.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

#include "catalogue/action_ids.h"

using catalogue::ids::kEditHTML;
using catalogue::ids::kEditScript;
constexpr int kTextArea = 200;
constexpr int kStatus = 215;
constexpr int kNew = 201;
constexpr int kOpen = 202;
constexpr int kSave = 203;
constexpr int kFind = 210;
constexpr int kTemplate = 211;
constexpr int kRun = 212;
constexpr int kButtonMargin = 5;  // each side of a label that fits its button

// Waits for a message box with this title and text and answers it.
bool Answer(const std::string& title, const std::string& text, int button);
std::pair<DWORD, DWORD> Selection(HWND editor);
constexpr int kMatchCase = 101;
// What the Find dialog showed when it opened: the kept search text and Match case, and its
// controls whose text is clipped or that overlap (empty when all fit).
struct FindShown {
  std::string text;
  bool matchCase;
  std::string misfits;
};
// Opens Find with its button, searches for `text` with Match case as given; with a name, the
// dialog is posed for that screenshot first.
FindShown SearchFor(HWND editor, const std::string& text, bool matchCase = false, const char* shot = nullptr);
// Types the path (UTF-8) into the common file dialog with this caption and confirms it.
void ChooseFile(const std::string& caption, const std::string& path);
// Opens the file through Open, answering a save offer with No.
void OpenFile(HWND editor, const std::string& path);

std::string FileBytes(const std::string& path);  // UTF-8 path
void WriteBytes(const std::string& path, const std::string& bytes);
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);  // with its trailing separator

std::string CrLf(std::string_view text);  // each LF as CR LF
int LineCount(HWND editor);
std::string StatusOf(HWND editor);
// Puts the focus into the text area and the caret at the end of its text.
void CaretToEnd(HWND editor);
// Whether the text area has the keyboard focus of the editor's thread.
bool TextAreaHasFocus(HWND editor);
// Run's width, checked against its label measured in the button's own font: 100 pixels, or
// the label with 5 pixels on each side.
int RunWidthFor(HWND editor);
// The toolbar buttons: each label with 5 pixels on each side fits; a button is as laid out, or
// as wide as that where it needs more, and the rest of the row moves right by what it grew.
void CheckToolbarFits(HWND editor);
