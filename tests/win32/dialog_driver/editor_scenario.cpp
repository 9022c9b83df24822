// The code editor through _nbExecAction (VeyraEditScript, VeyraEditHTML): caption, status,
// template, Find with wrap-around, Save through the common dialog, Run and Close.
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/editor_templates.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

constexpr int kEditHtml = 83;
constexpr int kEditScript = 84;
constexpr int kTextArea = 200;
constexpr int kStatus = 215;
constexpr int kFind = 210;
constexpr int kTemplate = 211;
constexpr int kRun = 212;
constexpr int kOpen = 202;
constexpr int kSave = 203;

// Waits for a message box with this title and text and answers it.
bool Answer(const std::string& title, const std::string& text, int button) {
  HWND box = WaitForDialog(title);
  const bool matches = StaticTexts(box).find(text) != std::string::npos;
  Click(box, button);
  WaitUntilGone(box);
  return matches;
}

std::pair<DWORD, DWORD> Selection(HWND editor) {
  DWORD start = 0, end = 0;
  SendMessageA(GetDlgItem(editor, kTextArea), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// Opens Find, checks the box shows the kept text, searches for `text`.
std::string SearchFor(HWND editor, const std::string& text) {
  Click(editor, kFind);
  HWND find = WaitForDialog("Find");
  const std::string kept = ItemText(find, 100);
  SetItemText(find, 100, text);
  Click(find, 1);
  WaitUntilGone(find);
  Sleep(100);
  return kept;
}

BOOL CALLBACK FirstEdit(HWND child, LPARAM found) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (lstrcmpiA(cls, "Edit") == 0 && IsWindowVisible(child)) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

// Types the path into the common file dialog with this caption and confirms it.
void ChooseFile(const std::string& caption, const std::string& path) {
  HWND dialog = WaitForDialog(caption);
  HWND name = nullptr;
  EnumChildWindows(dialog, FirstEdit, reinterpret_cast<LPARAM>(&name));
  if (name == nullptr) Abort("the save dialog has no file name box");
  SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  Click(dialog, IDOK);
  WaitUntilGone(dialog);
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    std::fclose(file);
  }
  return bytes;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

}  // namespace

void EditorScenario(const char* savePath) {
  const std::string path = savePath;
  const std::string script(dialogs::kScriptTemplate);
  HostSlots slots({"Rectangle1", "[ScriptFile]"});
  WhileDriving([&] { Host().execAction(kEditScript, slots.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra JavaScript Editor - Untitled");
    RECT r{};
    GetWindowRect(editor, &r);
    Check(r.right - r.left == 800 && r.bottom - r.top == 590, "the editor opens at 800 x 590");
    Check(ItemText(editor, kStatus) == "Line 1, Col 1  |  0 chars, 1 lines  |  JavaScript", "the status line of an empty script");
    Check(ItemText(editor, kRun) == "Run in Rectangle1", "the Run button names the rectangle");

    Click(editor, kRun);
    Check(Answer("Run Script", "Please save the file first.", IDOK), "Run on an untitled document asks to save first");
    Check(IsWindow(editor), "and the editor stays open");

    Click(editor, kTemplate);  // empty and unmodified: no question
    Check(WaitForText(editor, "Veyra JavaScript Editor - Untitled *"), "Template marks the untitled document modified");
    Check(ItemText(editor, kTextArea) == script, "the script template is inserted byte for byte");
    Pose(editor, "code-editor");

    const DWORD end = static_cast<DWORD>(script.size());
    SendMessageA(GetDlgItem(editor, kTextArea), EM_SETSEL, end, end);
    SearchFor(editor, "sphere");
    const DWORD first = static_cast<DWORD>(script.find("sphere"));
    Check(Selection(editor) == std::make_pair(first, first + 6), "Find from the end wraps around to the first match");
    const std::string kept = SearchFor(editor, "sphere");
    const DWORD second = static_cast<DWORD>(script.find("sphere", first + 6));
    Check(kept == "sphere", "the Find box shows the search text kept from the last search");
    Check(Selection(editor) == std::make_pair(second, second + 6), "the next Find selects the next match");
    SearchFor(editor, "no such text");
    Check(Answer("Find", "Text not found.", IDOK), "a missing text is reported");

    Click(editor, kSave);
    ChooseFile("Save As", path);
    Check(WaitForText(editor, "Veyra JavaScript Editor - " + FileNameOf(path)), "after Save the caption names the file, unmarked");
    Check(FileBytes(path) == script, "Save writes the text byte for byte");
    PostMessageA(GetDlgItem(editor, kTextArea), WM_CHAR, 'x', 1);  // typed, unlike WM_SETTEXT
    Check(WaitForText(editor, "Veyra JavaScript Editor - " + FileNameOf(path) + " *"), "an edit marks the caption");
    Click(editor, kRun);
    Check(Answer("Run Script", "Save before running?", IDNO), "Run offers to save the changes");
    WaitUntilGone(editor);
  });
  Check(slots.slot[1] != nullptr && lstrcmpiA(slots.slot[1], path.c_str()) == 0 && OnProcessHeap(slots.slot[1]),
        "Run answered No returns the saved path into slot 1");
  Check(FileBytes(path) == script, "and the file keeps what was last saved");

  // A file whose bytes stop at a NUL, beside the saved script.
  const std::string withNul = path.substr(0, path.find_last_of("\\/") + 1) + "with-nul.html";
  if (FILE* file = std::fopen(withNul.c_str(), "wb")) {
    std::fwrite("<p>before</p>\0after", 1, 19, file);
    std::fclose(file);
  }
  HostSlots html({"Rectangle1", "[HTMLFile]"});
  WhileDriving([&] { Host().execAction(kEditHtml, html.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra HTML Editor - Untitled");
    Click(editor, kTemplate);
    Check(WaitForText(editor, "Veyra HTML Editor - Untitled *") &&
              ItemText(editor, kTextArea) == std::string(dialogs::kHtmlTemplate),
          "the HTML template is inserted byte for byte");

    Click(editor, kOpen);
    Check(Answer("Confirm", "Save changes before opening new file?", IDNO), "Open offers to save the changes");
    ChooseFile("Open", withNul);
    Check(WaitForText(editor, "Veyra HTML Editor - with-nul.html") && ItemText(editor, kTextArea) == "<p>before</p>",
          "Open shows the bytes before the first NUL and names the file, unmarked");

    Click(editor, kTemplate);
    Check(Answer("Confirm", "Replace current content with template?", IDNO) &&
              ItemText(editor, kTextArea) == "<p>before</p>",
          "Template over a document asks first; No keeps it");

    SetWindowPos(editor, nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER);
    RECT client{};
    GetClientRect(editor, &client);
    const int w = client.right, h = client.bottom;
    Check(ChildRectIs(GetDlgItem(editor, kTextArea), 5, 36, w - 10, h - 85) &&
              ChildRectIs(GetDlgItem(editor, kStatus), 5, h - 45, w - 200, 20) &&
              ChildRectIs(GetDlgItem(editor, kRun), w - 190, h - 47, 100, 26) &&
              ChildRectIs(GetDlgItem(editor, 2), w - 80, h - 47, 70, 26) &&
              ChildRectIs(GetDlgItem(editor, kTemplate), 515, 5, 65, 26),
          "resizing lays out the text area, status line, Run and Close; the toolbar stays");
    MINMAXINFO limits{};
    SendMessageA(editor, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    Check(limits.ptMinTrackSize.x == 600 && limits.ptMinTrackSize.y == 400, "the editor is at least 600 x 400");

    Click(editor, 2);  // unmodified: closes without asking
    WaitUntilGone(editor);
  });
  Check(html.slot[1] != nullptr && std::strcmp(html.slot[1], "[HTMLFile]") == 0, "Close returns no path");
}
