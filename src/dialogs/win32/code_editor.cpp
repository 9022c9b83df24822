// The code editor: a resizable plain-text editor for HTML scene files and scripts, with
// templates, files, undo and the clipboard, Find, and Run, which hands the saved path back.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/editor_document.h"
#include "dialogs/editor_model.h"
#include "dialogs/win32/editor_keys.h"
#include "dialogs/win32/file_dialogs.h"
#include "dialogs/win32/find_dialog.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"
#include "dialogs/win32/wide_text.h"

namespace dialogs {
namespace {

// RunCodeEditor hands back a path only for this end code; every other value, including a dialog
// that failed to open, counts as no run.
constexpr int kRunResult = 1;
constexpr int kCloseResult = 2;

// The one open editor (it is modal); the search text lives as long as the library.
struct EditorState {
  EditorMode mode = EditorMode::Html;
  std::string path;  // UTF-8
  bool modified = false;
  bool runRequest = false;
  std::string sceneName;
  bool settingText = false;  // programmatic text changes are no edits
  EditorDocument document;   // as last opened, saved or made
  int runWidth = kRunButtonWidth;
  int toolbarGrowth = 0;  // what the toolbar grew for its labels
  LayoutScale scale;
  int statusLineHeight = 0;  // a line of the status line's font
};
EditorState editor;
// What the Find dialog asked for last; it lives as long as the library.
SearchRequest search;

const EditorModeTexts& Mode() { return TextsOf(editor.mode); }

HWND TextArea(HWND window) { return GetDlgItem(window, kTextArea); }

std::u16string WholeText(HWND window) {
  const std::wstring text = WindowTextW(TextArea(window));
  // On Windows wchar_t is one UTF-16 unit, so the copy is unit for unit and offsets match those of
  // the edit control.
  return std::u16string(text.begin(), text.end());
}

void ShowDocument(HWND window, EditorDocument document) {
  // Stored first, so that the pointer passed below refers to text that stays alive. Callers set
  // path and modified themselves and then refresh, because TextChanged ignores changes made here.
  editor.document = std::move(document);
  editor.settingText = true;
  SetWindowTextW(TextArea(window), reinterpret_cast<const wchar_t*>(editor.document.shown.c_str()));
  editor.settingText = false;
}

void RefreshCaption(HWND window) {
  SetWindowTextUtf8(window, EditorCaption(editor.mode, editor.path, editor.modified));
}

void RefreshStatus(HWND window) {
  HWND area = TextArea(window);
  DWORD selectionStart = 0;
  // Only the start of the selection is fetched, so with text selected the status line describes
  // where the selection begins.
  SendMessageW(area, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), 0);
  const int line = static_cast<int>(SendMessageW(area, EM_LINEFROMCHAR, selectionStart, 0));
  const int lineStart = static_cast<int>(SendMessageW(area, EM_LINEINDEX, line, 0));
  // The control counts from 0 and the status line from 1: position 12 in a line that starts at 10
  // is Col 3. The character count includes both CR and LF of each break.
  const std::wstring status = Wide(StatusLineText(
      line + 1, static_cast<int>(selectionStart) - lineStart + 1, GetWindowTextLengthW(area),
      static_cast<int>(SendMessageW(area, EM_GETLINECOUNT, 0, 0)), editor.mode));
  HWND statusLine = GetDlgItem(window, kStatusLine);
  // Setting an unchanged text would still repaint the line, so it is skipped.
  if (WindowTextW(statusLine) != status) SetWindowTextW(statusLine, status.c_str());
}

void Refresh(HWND window) {
  RefreshCaption(window);
  RefreshStatus(window);
}

int Ask(HWND window, const char* question, const char* title, UINT buttons) {
  return MessageBoxW(window, Wide(question).c_str(), Wide(title).c_str(), buttons | MB_ICONQUESTION);
}

void Tell(HWND window, const char* text, const char* title, UINT icon) {
  MessageBoxW(window, Wide(text).c_str(), Wide(title).c_str(), MB_OK | icon);
}

// A file name of at most 259 characters from the open or save dialog; empty when cancelled.
std::wstring AskFileName(HWND window, bool forSaving) {
  return forSaving ? AskFileToSave(window, Mode().filter, MAX_PATH, Mode().defaultExtension)
                   : AskFileToOpen(window, Mode().filter, MAX_PATH);
}

bool Save(HWND window, bool saveAs) {
  if (saveAs || editor.path.empty()) {
    const std::wstring chosen = AskFileName(window, true);
    if (chosen.empty()) return false;
    editor.path = Utf8(chosen);
  }
  // A file that cannot be opened or takes only part of the text (a full disk): the save fails
  // and the document stays modified.
  FILE* file = _wfopen(Wide(editor.path).c_str(), L"wb");
  const std::u16string text = WholeText(window);
  std::string bytes = BytesToSave(editor.document, text);
  if (file == nullptr || !WriteAndClose(file, bytes)) {
    Tell(window, "Failed to save file.", "Error", MB_ICONERROR);
    return false;
  }
  editor.document.bytes = std::move(bytes);
  editor.document.shown = text;
  editor.modified = false;
  RefreshCaption(window);
  return true;
}

// True when the command may go on.
bool OfferSave(HWND window, const char* question, const char* title) {
  if (!editor.modified) return true;
  const int answer = Ask(window, question, title, MB_YESNOCANCEL);
  if (answer == IDCANCEL) return false;
  // Yes lets the command go on only if Save returns true, so cancelling the file dialog cancels
  // the command too. No goes on and leaves the edits unsaved.
  if (answer == IDYES) return Save(window, false);
  return true;
}

void NewDocument(HWND window) {
  if (!OfferSave(window, "Save changes before creating new file?", "Confirm")) return;
  // An empty document carries the default line end LF, and the cleared path makes the next Save
  // ask for a name.
  ShowDocument(window, EditorDocument{});
  editor.path.clear();
  editor.modified = false;
  Refresh(window);
}

void OpenDocument(HWND window) {
  if (!OfferSave(window, "Save changes before opening new file?", "Confirm")) return;
  const std::wstring chosen = AskFileName(window, false);
  // Document, path and modified mark are untouched up to here and also when the file cannot be
  // opened, so the user stays in the current text.
  if (chosen.empty()) return;
  FILE* file = _wfopen(chosen.c_str(), L"rb");
  if (file == nullptr) {
    Tell(window, "Failed to open file.", "Error", MB_ICONERROR);
    return;
  }
  std::string bytes;
  char chunk[4096];
  // Reads until fread returns 0: a file of 10000 bytes comes as 4096, 4096 and 1808.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  std::fclose(file);
  ShowDocument(window, DocumentFromBytes(bytes));
  editor.path = Utf8(chosen);
  editor.modified = false;
  Refresh(window);
}

void InsertTemplate(HWND window) {
  // The modified mark also covers a text the user has emptied, which the length alone would miss.
  if (editor.modified || GetWindowTextLengthW(TextArea(window)) > 0) {
    if (Ask(window, "Replace current content with template?", "Confirm", MB_YESNO) != IDYES)
      return;
  }
  ShowDocument(window, DocumentFromBytes(Mode().templateText));
  // Without a path, Save asks for a name instead of writing the template over the file that was
  // open. The modified mark makes closing offer a save.
  editor.path.clear();
  editor.modified = true;
  Refresh(window);
}

// The system's case mapping, as its own editors compare without Match case.
void SystemCaseFold(std::u16string& text) {
  if (!text.empty())
    CharLowerBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
}

// Selects the next match of the search text after the selection, wrapping around.
void FindNext(HWND window) {
  HWND area = TextArea(window);
  DWORD selectionEnd = 0;
  SendMessageW(area, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
  const std::u16string needle(search.text.begin(), search.text.end());
  const auto found = FindWrapping(WholeText(window), needle, selectionEnd,
                                  search.matchCase ? nullptr : SystemCaseFold);
  if (!found) {
    Tell(window, "Text not found.", "Find", MB_ICONINFORMATION);
    return;
  }
  SendMessageW(area, EM_SETSEL, *found, *found + needle.size());
  SendMessageW(area, EM_SCROLLCARET, 0, 0);
  SetFocus(area);
  RefreshStatus(window);
}

void Search(HWND window) {
  if (!AskSearchText(window, search) || search.text.empty()) return;
  FindNext(window);
}

// F3: the last search again, or the Find dialog when there was none.
void SearchAgain(HWND window) {
  if (search.text.empty()) Search(window);
  else FindNext(window);
}

void Run(HWND window) {
  // Answering No still runs, and the path handed back then names the file as it was last saved.
  if (!OfferSave(window, "Save before running?", "Run Script")) return;
  // Reached without a path when a new or template text was never saved; there is no file to hand
  // over, so the editor stays open.
  if (editor.path.empty()) {
    Tell(window, "Please save the file first.", "Run Script", MB_ICONINFORMATION);
    return;
  }
  editor.runRequest = true;
  EndDialog(window, kRunResult);
}

void Close(HWND window) {
  if (!OfferSave(window, "Save changes before closing?", "Confirm")) return;
  // EndDialog only marks the dialog to end, so the flag is read after this handler has returned.
  editor.runRequest = false;
  EndDialog(window, kCloseResult);
}

void TextChanged(HWND window) {
  if (editor.settingText) return;
  // The caption changes only with the first edit after a save or load, while the status line is
  // refreshed on every change.
  if (!editor.modified) {
    editor.modified = true;
    RefreshCaption(window);
  }
  RefreshStatus(window);
}

struct ControlRow {
  int id;
  const wchar_t* windowClass;
  const wchar_t* text;
  DWORD style;
  int x, y, width, height;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kSeparator = kChild | SS_ETCHEDVERT;
// Separators have no text and so keep their width. The y and height of the first row are applied
// to the whole toolbar, so all rows must share them.
constexpr ControlRow kToolbar[] = {
    {kNewButton, L"Button", L"New", kPush, 5, 5, 50, 26},
    {kOpenButton, L"Button", L"Open", kPush, 60, 5, 50, 26},
    {kSaveButton, L"Button", L"Save", kPush, 115, 5, 50, 26},
    {kSaveAsButton, L"Button", L"Save As", kPush, 170, 5, 60, 26},
    {-1, L"Static", L"", kSeparator, 240, 5, 2, 26},
    {kUndoButton, L"Button", L"Undo", kPush, 250, 5, 50, 26},
    {kCutButton, L"Button", L"Cut", kPush, 305, 5, 40, 26},
    {kCopyButton, L"Button", L"Copy", kPush, 350, 5, 45, 26},
    {kPasteButton, L"Button", L"Paste", kPush, 400, 5, 50, 26},
    {-1, L"Static", L"", kSeparator, 455, 5, 2, 26},
    {kFindButton, L"Button", L"Find", kPush, 465, 5, 45, 26},
    {kTemplateButton, L"Button", L"Template", kPush, 515, 5, 65, 26},
};

HWND CreateControl(HWND window, DWORD exStyle, const wchar_t* cls, const wchar_t* text,
                   DWORD style, int x, int y, int width, int height, int id) {
  // For a child window the menu argument carries the control identifier, which GetDlgItem and
  // WM_COMMAND use later.
  return CreateWindowExW(exStyle, cls, text, style, x, y, width, height, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibraryModule(),
                         nullptr);
}

// The toolbar at its own places, each button widened where its label needs it.
void CreateToolbar(HWND window) {
  const LayoutScale s = editor.scale;
  std::vector<HWND> created;
  std::vector<ToolbarItem> items;
  for (const ControlRow& row : kToolbar) {
    HWND item = CreateControl(window, 0, row.windowClass, row.text, row.style, s(row.x), s(row.y),
                              s(row.width), s(row.height), row.id);
    created.push_back(item);
    items.push_back({row.x, row.width, *row.text != L'\0' ? MeasureText(FontOf(item), row.text).cx : 0});
  }
  const std::vector<PixelRect> placed =
      ToolbarLayout(items, kToolbar[0].y, kToolbar[0].height, s);
  editor.toolbarGrowth =
      placed.back().x + placed.back().width - s(items.back().x + items.back().width);
  for (std::size_t i = 0; i < created.size(); ++i)
    SetWindowPos(created[i], nullptr, placed[i].x, placed[i].y, placed[i].width, placed[i].height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CreateEditorControls(HWND window) {
  const LayoutScale s = editor.scale;
  CreateToolbar(window);
  HWND area = CreateControl(window, WS_EX_CLIENTEDGE, L"Edit", L"",
                            kChild | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
                                ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
                            s(5), s(36), s(780), s(480), kTextArea);
  SendMessageW(area, WM_SETFONT, reinterpret_cast<WPARAM>(EditorFont()), TRUE);
  SendMessageW(area, EM_LIMITTEXT, 0, 0);
  FollowCaret(area, RefreshStatus);
  HWND status = CreateControl(window, 0, L"Static", Wide(kInitialStatusText).c_str(),
                              kChild | SS_SUNKEN, s(5), s(520), s(500), s(20), kStatusLine);
  editor.statusLineHeight = MeasureText(FontOf(status), L"Ag").cy;
  const std::wstring runLabel = Wide(RunButtonText(editor.sceneName));
  HWND run = CreateControl(window, 0, L"Button", runLabel.c_str(),
                           kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, s(560), s(518), s(120), s(26),
                           kRunButton);
  editor.runWidth = RunButtonWidth(MeasureText(FontOf(run), runLabel).cx, s);
  CreateControl(window, 0, L"Button", L"Close", kPush, s(690), s(518), s(70), s(26), kEditorClose);
}

void OpenEditor(HWND window, LPARAM modeParam) {
  editor.mode = static_cast<EditorMode>(modeParam);
  editor.path.clear();
  editor.modified = false;
  editor.document = EditorDocument{};
  editor.scale = ScreenScale();
  EditorFont();
  CreateEditorControls(window);
  const LayoutScale s = editor.scale;
  SetWindowPos(window, nullptr, 0, 0, EditorOpeningWidth(editor.runWidth, editor.toolbarGrowth, s),
               s(kEditorHeight), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreWindowOn(window, nullptr);
  Refresh(window);
  SetFocus(TextArea(window));
  StartEditorKeys(window);
}

void Layout(HWND window, int width, int height) {
  auto place = [&](int id, const PixelRect& r) {
    SetWindowPos(GetDlgItem(window, id), nullptr, r.x, r.y, r.width, r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const EditorLayoutRects layout =
      EditorLayout(width, height, editor.runWidth, editor.scale, editor.statusLineHeight);
  place(kTextArea, layout.textArea);
  place(kStatusLine, layout.statusLine);
  place(kRunButton, layout.run);
  place(kEditorClose, layout.close);
}

// Returns whether the command was recognised, which becomes the dialog procedure's answer to
// WM_COMMAND.
bool Command(HWND window, int id, int notification) {
  HWND area = TextArea(window);
  switch (id) {
    case kTextArea:
      // The text area sends other notifications too; they count as handled but have no effect.
      if (notification == EN_CHANGE) TextChanged(window);
      return true;
    case kNewButton: NewDocument(window); return true;
    case kOpenButton: OpenDocument(window); return true;
    case kSaveButton: Save(window, false); return true;
    case kSaveAsButton: Save(window, true); return true;
    // Undo, cut and paste are left to the edit control; the EN_CHANGE it sends then marks the text
    // as modified.
    case kUndoButton: SendMessageW(area, EM_UNDO, 0, 0); return true;
    case kCutButton: SendMessageW(area, WM_CUT, 0, 0); return true;
    case kCopyButton: SendMessageW(area, WM_COPY, 0, 0); return true;
    case kPasteButton: SendMessageW(area, WM_PASTE, 0, 0); return true;
    case kFindButton: Search(window); return true;
    case kFindNextCommand: SearchAgain(window); return true;
    case kSelectAllCommand:
      // 0 and -1 select the whole text; the focus is needed to make that selection visible after a
      // button or key.
      SendMessageW(area, EM_SETSEL, 0, -1);
      SetFocus(area);
      RefreshStatus(window);
      return true;
    case kTemplateButton: InsertTemplate(window); return true;
    case kRunButton: Run(window); return true;
    // The identifier equals IDCANCEL, the command a dialog sends for Esc, so such a cancel also
    // passes through the save question.
    case kEditorClose: Close(window); return true;
    default: return false;
  }
}

INT_PTR CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OpenEditor(window, lParam);
      return FALSE;
    case WM_SIZE:
      Layout(window, LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize =
          POINT{EditorMinimumWidth(editor.runWidth, editor.toolbarGrowth, editor.scale),
                editor.scale(kEditorMinimumHeight)};
      return TRUE;
    }
    case WM_CLOSE:
      Close(window);
      return TRUE;
    case WM_COMMAND:
      return Command(window, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

EditorResult RunCodeEditor(EditorMode mode, const char* sceneName) {
  using namespace dialogs;
  // Must be set before the dialog opens, because the Run label is built from it while the controls
  // are created.
  editor.sceneName = EditorSceneName(sceneName);
  editor.runRequest = false;
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                           WS_MAXIMIZEBOX | DS_CENTER;
  const INT_PTR result = RunMemoryDialog(kStyle, 400, 300, GetActiveWindow(), EditorProc,
                                         static_cast<LPARAM>(mode));
  // Ends what StartEditorKeys began in OpenEditor, and runs however the dialog ended.
  StopEditorKeys();
  if (result != kRunResult) return {};
  return {editor.path, editor.runRequest};
}

}  // namespace dialogs
