/*
 * Drives the editor from outside through window messages and simulated clicks, and reads back what
 * its controls show. Helpers that open a dialog wait for it, act on it and wait until it is gone,
 * so the next step does not meet a stale window. The file helpers read and write raw bytes, which
 * lets a scenario compare saved files exactly. The layout checks measure labels in each button's
 * own font and compare them with scaled positions.
 */
#include "editor_driving.h"

#include <cstdio>

#include "window_probe.h"

bool Answer(const std::string& title, const std::string& text, int button) {
  HWND box = WaitForDialog(title);
  // Read before the click, because the texts vanish with the box. The button is pressed even on a
  // mismatch, so a wrong text gives false and does not leave the box open.
  const bool matches = StaticTexts(box).find(text) != std::string::npos;
  Click(box, button);
  WaitUntilGone(box);
  return matches;
}

std::pair<DWORD, DWORD> Selection(HWND editor) {
  DWORD start = 0, end = 0;
  // The positions come through the pointers because the message's return value packs them into 16
  // bits each.
  SendMessageW(GetDlgItem(editor, kTextArea), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

FindShown SearchFor(HWND editor, const std::string& text, bool matchCase, const char* shot) {
  Click(editor, kFind);
  HWND find = WaitForDialog("Find");
  // Taken before anything is changed, so it holds what the dialog kept from the last search.
  const FindShown shown{ItemText(find, 100), IsDlgButtonChecked(find, kMatchCase) == BST_CHECKED,
                        ClippedTexts(find) + OverlappingChildren(find)};
  if (shot != nullptr) Pose(find, shot);
  SetItemText(find, 100, text);
  // Set in both directions, since the box may still be ticked from an earlier search.
  SendDlgItemMessageW(find, kMatchCase, BM_SETCHECK, matchCase ? BST_CHECKED : BST_UNCHECKED, 0);
  Click(find, 1);
  WaitUntilGone(find);
  WaitUntilIdle(editor);  // the editor has searched and selected
  return shown;
}

namespace {

// EnumChildWindows also visits nested children, so an edit inside a combo box is found. FALSE ends
// the walk at the first visible one; without a match the caller's handle stays null.
BOOL CALLBACK FirstEdit(HWND child, LPARAM found) {
  wchar_t cls[16] = {};
  GetClassNameW(child, cls, 16);
  if (lstrcmpiW(cls, L"Edit") == 0 && IsWindowVisible(child)) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void ChooseFile(const std::string& caption, const std::string& path) {
  HWND dialog = WaitForDialog(caption);
  HWND name = nullptr;
  EnumChildWindows(dialog, FirstEdit, reinterpret_cast<LPARAM>(&name));
  if (name == nullptr) Abort("the file dialog has no file name box");
  SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(path).c_str()));
  Click(dialog, IDOK);
  WaitUntilGone(dialog);
}

void OpenFile(HWND editor, const std::string& path) {
  Click(editor, kOpen);
  ChooseFile("Open", path);
  // The expected caption keeps the part before the first " - " and replaces the rest: "Veyra
  // JavaScript Editor - Untitled *" becomes "Veyra JavaScript Editor - lf.js".
  if (!WaitForText(editor, TextOf(editor).substr(0, TextOf(editor).find(" - ")) + " - " + FileNameOf(path)))
    Check(false, "the editor names " + FileNameOf(path) + " after Open");
}

// A file that cannot be opened gives an empty string, the same as an empty file. Binary mode keeps
// CR LF, and appending by count keeps NUL bytes.
std::string FileBytes(const std::string& path) {
  std::string bytes;
  if (FILE* file = _wfopen(Wide(path).c_str(), L"rb")) {
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    std::fclose(file);
  }
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* file = _wfopen(Wide(path).c_str(), L"wb");
  if (file == nullptr) Abort("cannot write " + path);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the name is then the whole
// path and the folder is empty.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/") + 1); }

// Expects bare LFs; a CR LF in the input would come out as CR CR LF.
std::string CrLf(std::string_view text) {
  std::string shown;
  for (char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

int LineCount(HWND editor) {
  return static_cast<int>(SendDlgItemMessageW(editor, kTextArea, EM_GETLINECOUNT, 0, 0));
}

std::string StatusOf(HWND editor) { return ItemText(editor, kStatus); }

void CaretToEnd(HWND editor) {
  FocusControl(editor, kTextArea);  // which selects the whole text
  const LPARAM end = GetWindowTextLengthW(GetDlgItem(editor, kTextArea));
  SendDlgItemMessageW(editor, kTextArea, EM_SETSEL, end, end);
}

bool TextAreaHasFocus(HWND editor) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set. It is used because GetFocus sees only the
  // calling thread's focus.
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(editor, nullptr), &info) &&
         info.hwndFocus == GetDlgItem(editor, kTextArea);
}

int RunWidthFor(HWND editor) {
  HWND run = GetDlgItem(editor, kRun);
  const int label = MeasureText(FontOf(run), TextOf(run)).cx;
  const RECT r = ChildRect(run);
  const int width = r.right - r.left;
  const int margin = Scaled(kButtonMargin);
  // At a scale of 1, a label of 60 gives 100, and a label of 95 gives 95 + 2 * 5 = 105.
  Check(width >= label + 2 * margin && (width == Scaled(100) || width == label + 2 * margin),
        "Run is " + std::to_string(width) + " pixels for its label of " + std::to_string(label));
  return width;
}

void CheckToolbarFits(HWND editor) {
  struct Button {
    int id, x, width;  // as laid out when the label fits
  } const buttons[] = {{201, 5, 50},   {202, 60, 50},  {203, 115, 50}, {204, 170, 60}, {205, 250, 50},
                       {206, 305, 40}, {207, 350, 45}, {208, 400, 50}, {210, 465, 45}, {211, 515, 65}};
  std::string report;
  bool fits = true, keepsWidths = true, inOrder = true;
  int shift = 0, previousRight = 0;
  for (const Button& b : buttons) {
    HWND button = GetDlgItem(editor, b.id);
    const RECT r = ChildRect(button);
    const int width = r.right - r.left, label = MeasureText(FontOf(button), TextOf(button)).cx;
    const int margin = Scaled(kButtonMargin);
    fits = fits && label + 2 * margin <= width;
    keepsWidths = keepsWidths && (width == Scaled(b.width) || width == label + 2 * margin);
    // `shift` still holds only the growth of the buttons before this one, so it must be updated
    // after this test. If 201 grows from 50 to 58, 202 is expected at 60 + 8 = 68.
    inOrder = inOrder && r.left == Scaled(b.x) + shift && r.left > previousRight && r.top == Scaled(5) &&
              r.bottom - r.top == Scaled(26);
    shift += width - Scaled(b.width);
    previousRight = r.right;
    report += " " + TextOf(button) + "=" + std::to_string(width);
  }
  Check(fits && keepsWidths, "each toolbar button shows its whole label, widened only where it needs:" + report);
  Check(inOrder, "the toolbar keeps its order and gaps, moved right by what the buttons before grew");
}
