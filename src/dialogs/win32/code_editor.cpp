// The code editor: a resizable plain-text editor for HTML scene files and scripts, with
// templates, files, undo and the clipboard, Find, and Run, which hands the saved path back.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/editor_model.h"
#include "dialogs/win32/find_dialog.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"

namespace dialogs {
namespace {

constexpr int kRunResult = 1;
constexpr int kCloseResult = 2;

// The one open editor (it is modal); the search text lives as long as the library.
struct EditorState {
  EditorMode mode = EditorMode::Html;
  std::string path;
  bool modified = false;
  bool runRequest = false;
  std::string sceneName;
  bool settingText = false;  // programmatic text changes are no edits
};
EditorState editor;
std::string searchText;

const EditorModeTexts& Mode() { return TextsOf(editor.mode); }

HWND TextArea(HWND window) { return GetDlgItem(window, kTextArea); }

std::string WholeText(HWND window) {
  HWND area = TextArea(window);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(area)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(area, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetWholeText(HWND window, const char* text) {
  editor.settingText = true;
  SetWindowTextA(TextArea(window), text);
  editor.settingText = false;
}

void RefreshCaption(HWND window) {
  SetWindowTextA(window, EditorCaption(editor.mode, editor.path, editor.modified).c_str());
}

void RefreshStatus(HWND window) {
  HWND area = TextArea(window);
  DWORD selectionStart = 0;
  SendMessageA(area, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), 0);
  const int line = static_cast<int>(SendMessageA(area, EM_LINEFROMCHAR, selectionStart, 0));
  const int lineStart = static_cast<int>(SendMessageA(area, EM_LINEINDEX, line, 0));
  const std::string status = StatusLineText(
      line + 1, static_cast<int>(selectionStart) - lineStart + 1, GetWindowTextLengthA(area),
      static_cast<int>(SendMessageA(area, EM_GETLINECOUNT, 0, 0)), editor.mode);
  SetDlgItemTextA(window, kStatusLine, status.c_str());
}

void Refresh(HWND window) {
  RefreshCaption(window);
  RefreshStatus(window);
}

int Ask(HWND window, const char* question, const char* title, UINT buttons) {
  return MessageBoxA(window, question, title, buttons | MB_ICONQUESTION);
}

void Tell(HWND window, const char* text, const char* title, UINT icon) {
  MessageBoxA(window, text, title, MB_OK | icon);
}

// A 260-character file name from the open or save dialog; empty when cancelled.
std::string AskFileName(HWND window, bool forSaving) {
  char fileName[MAX_PATH] = {};
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = window;
  request.lpstrFilter = Mode().filter.data();
  request.lpstrFile = fileName;
  request.nMaxFile = MAX_PATH;
  if (forSaving) {
    request.lpstrDefExt = Mode().defaultExtension;
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameA(&request)) return {};
  } else {
    request.Flags = OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&request)) return {};
  }
  return fileName;
}

bool Save(HWND window, bool saveAs) {
  if (saveAs || editor.path.empty()) {
    std::string chosen = AskFileName(window, true);
    if (chosen.empty()) return false;
    editor.path = chosen.substr(0, kMaxPathChars);
  }
  FILE* file = std::fopen(editor.path.c_str(), "wb");
  if (file == nullptr) {
    Tell(window, "Failed to save file.", "Error", MB_ICONERROR);
    return false;
  }
  const std::string text = WholeText(window);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  editor.modified = false;
  RefreshCaption(window);
  return true;
}

// True when the command may go on.
bool OfferSave(HWND window, const char* question, const char* title) {
  if (!editor.modified) return true;
  const int answer = Ask(window, question, title, MB_YESNOCANCEL);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) return Save(window, false);
  return true;
}

void NewDocument(HWND window) {
  if (!OfferSave(window, "Save changes before creating new file?", "Confirm")) return;
  SetWholeText(window, "");
  editor.path.clear();
  editor.modified = false;
  Refresh(window);
}

void OpenDocument(HWND window) {
  if (!OfferSave(window, "Save changes before opening new file?", "Confirm")) return;
  const std::string chosen = AskFileName(window, false);
  if (chosen.empty()) return;
  FILE* file = std::fopen(chosen.c_str(), "rb");
  if (file == nullptr) {
    Tell(window, "Failed to open file.", "Error", MB_ICONERROR);
    return;
  }
  std::string bytes;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  std::fclose(file);
  SetWholeText(window, bytes.c_str());  // up to the first NUL
  editor.path = chosen.substr(0, kMaxPathChars);
  editor.modified = false;
  Refresh(window);
}

void InsertTemplate(HWND window) {
  if (editor.modified || GetWindowTextLengthA(TextArea(window)) > 0) {
    if (Ask(window, "Replace current content with template?", "Confirm", MB_YESNO) != IDYES)
      return;
  }
  SetWholeText(window, std::string(Mode().templateText).c_str());
  editor.path.clear();
  editor.modified = true;
  Refresh(window);
}

void Search(HWND window) {
  if (!AskSearchText(window, searchText) || searchText.empty()) return;
  HWND area = TextArea(window);
  DWORD selectionEnd = 0;
  SendMessageA(area, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
  const auto found = FindWrapping(WholeText(window), searchText, selectionEnd);
  if (!found) {
    Tell(window, "Text not found.", "Find", MB_ICONINFORMATION);
    return;
  }
  SendMessageA(area, EM_SETSEL, *found, *found + searchText.size());
  SendMessageA(area, EM_SCROLLCARET, 0, 0);
  SetFocus(area);
}

void Run(HWND window) {
  if (!OfferSave(window, "Save before running?", "Run Script")) return;
  if (editor.path.empty()) {
    Tell(window, "Please save the file first.", "Run Script", MB_ICONINFORMATION);
    return;
  }
  editor.runRequest = true;
  EndDialog(window, kRunResult);
}

void Close(HWND window) {
  if (!OfferSave(window, "Save changes before closing?", "Confirm")) return;
  editor.runRequest = false;
  EndDialog(window, kCloseResult);
}

void TextChanged(HWND window) {
  if (editor.settingText) return;
  if (!editor.modified) {
    editor.modified = true;
    RefreshCaption(window);
  }
  RefreshStatus(window);
}

struct ControlRow {
  int id;
  const char* windowClass;
  const char* text;
  DWORD style;
  int x, y, width, height;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kSeparator = kChild | SS_ETCHEDVERT;
constexpr ControlRow kToolbar[] = {
    {kNewButton, "Button", "New", kPush, 5, 5, 50, 26},
    {kOpenButton, "Button", "Open", kPush, 60, 5, 50, 26},
    {kSaveButton, "Button", "Save", kPush, 115, 5, 50, 26},
    {kSaveAsButton, "Button", "Save As", kPush, 170, 5, 60, 26},
    {-1, "Static", "", kSeparator, 240, 5, 2, 26},
    {kUndoButton, "Button", "Undo", kPush, 250, 5, 50, 26},
    {kCutButton, "Button", "Cut", kPush, 305, 5, 40, 26},
    {kCopyButton, "Button", "Copy", kPush, 350, 5, 45, 26},
    {kPasteButton, "Button", "Paste", kPush, 400, 5, 50, 26},
    {-1, "Static", "", kSeparator, 455, 5, 2, 26},
    {kFindButton, "Button", "Find", kPush, 465, 5, 45, 26},
    {kTemplateButton, "Button", "Template", kPush, 515, 5, 65, 26},
};

HWND CreateControl(HWND window, DWORD exStyle, const char* cls, const char* text, DWORD style,
                   int x, int y, int width, int height, int id) {
  return CreateWindowExA(exStyle, cls, text, style, x, y, width, height, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibraryModule(),
                         nullptr);
}

void CreateEditorControls(HWND window) {
  for (const ControlRow& row : kToolbar)
    CreateControl(window, 0, row.windowClass, row.text, row.style, row.x, row.y, row.width,
                  row.height, row.id);
  HWND area = CreateControl(window, WS_EX_CLIENTEDGE, "Edit", "",
                            kChild | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
                                ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
                            5, 36, 780, 480, kTextArea);
  SendMessageA(area, WM_SETFONT, reinterpret_cast<WPARAM>(EditorFont()), TRUE);
  SendMessageA(area, EM_LIMITTEXT, 0, 0);
  CreateControl(window, 0, "Static", kInitialStatusText, kChild | SS_SUNKEN, 5, 520, 500, 20,
                kStatusLine);
  CreateControl(window, 0, "Button", RunButtonText(editor.sceneName).c_str(),
                kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 560, 518, 120, 26, kRunButton);
  CreateControl(window, 0, "Button", "Close", kPush, 690, 518, 70, 26, kEditorClose);
}

void OpenEditor(HWND window, LPARAM modeParam) {
  editor.mode = static_cast<EditorMode>(modeParam);
  editor.path.clear();
  editor.modified = false;
  EditorFont();
  CreateEditorControls(window);
  SetWindowPos(window, nullptr, 0, 0, 800, 590, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreWindowOn(window, nullptr);
  Refresh(window);
  SetFocus(TextArea(window));
}

void Layout(HWND window, int width, int height) {
  auto place = [&](int id, int x, int y, int w, int h) {
    SetWindowPos(GetDlgItem(window, id), nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place(kTextArea, 5, 36, width - 10, height - 85);
  place(kStatusLine, 5, height - 45, width - 200, 20);
  place(kRunButton, width - 190, height - 47, 100, 26);
  place(kEditorClose, width - 80, height - 47, 70, 26);
}

bool Command(HWND window, int id, int notification) {
  HWND area = TextArea(window);
  switch (id) {
    case kTextArea:
      if (notification == EN_CHANGE) TextChanged(window);
      return true;
    case kNewButton: NewDocument(window); return true;
    case kOpenButton: OpenDocument(window); return true;
    case kSaveButton: Save(window, false); return true;
    case kSaveAsButton: Save(window, true); return true;
    case kUndoButton: SendMessageA(area, EM_UNDO, 0, 0); return true;
    case kCutButton: SendMessageA(area, WM_CUT, 0, 0); return true;
    case kCopyButton: SendMessageA(area, WM_COPY, 0, 0); return true;
    case kPasteButton: SendMessageA(area, WM_PASTE, 0, 0); return true;
    case kFindButton: Search(window); return true;
    case kTemplateButton: InsertTemplate(window); return true;
    case kRunButton: Run(window); return true;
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
      limits->ptMinTrackSize = POINT{600, 400};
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

void RunCodeEditor(EditorMode mode, const char* sceneName, char pathOut[260], bool* run) {
  using namespace dialogs;
  if (pathOut != nullptr) pathOut[0] = '\0';
  if (run != nullptr) *run = false;
  editor.sceneName = EditorSceneName(sceneName);
  editor.runRequest = false;
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                           WS_MAXIMIZEBOX | DS_CENTER;
  const INT_PTR result = RunMemoryDialog(kStyle, 400, 300, GetActiveWindow(), EditorProc,
                                         static_cast<LPARAM>(mode));
  if (result != kRunResult) return;
  if (pathOut != nullptr) {
    std::strncpy(pathOut, editor.path.c_str(), kMaxPathChars);
    pathOut[kMaxPathChars] = '\0';
  }
  if (run != nullptr) *run = editor.runRequest;
}

}  // namespace dialogs
