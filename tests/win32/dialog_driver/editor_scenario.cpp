// The code editor through _nbExecAction (VeyraEditScript, VeyraEditHTML): caption, status,
// template, Find with wrap-around, Save through the common dialog, Run and Close.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/editor_templates.h"
#include "editor_driving.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

// Plays two editor sessions, first for a script and then for an HTML page. WhileDriving takes the
// action call and the steps a user would make, and the slots are read once the editor has closed.
// Within a session the steps build on each other: the modified mark, the file name, the selection
// and the last Find settings left by one step decide what a later one must show, so a step cannot
// be moved alone. The second session opens a file written beside the one saved in the first.
void EditorScenario(const char* savePath) {
  const std::string path = savePath;
  const std::string script(dialogs::kScriptTemplate);
  HostSlots slots({"Rectangle1", "[ScriptFile]"});
  WhileDriving([&] { Host().execAction(kEditScript, slots.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra JavaScript Editor - Untitled");
    RECT r{};
    GetWindowRect(editor, &r);
    Check(r.right - r.left == Scaled(800) && r.bottom - r.top == Scaled(590),
          "the editor opens at 800 x 590 at 96 pixels per inch");
    LOGFONTW font{};
    GetObjectW(FontOf(GetDlgItem(editor, kTextArea)), sizeof font, &font);
    // A negative lfHeight asks for the character height, a positive one for the cell height, so
    // the sign is part of the check.
    Check(font.lfHeight == -Scaled(14), "the text area's font is 14 pixels a character at 96 pixels per inch");
    const std::string clipped = ClippedTexts(editor);
    Check(clipped.empty(), "the toolbar, the status line, Run and Close show their whole text" + clipped);
    Check(ItemText(editor, kStatus) == "Line 1, Col 1  |  0 chars, 1 lines  |  JavaScript", "the status line of an empty script");
    Check(ItemText(editor, kRun) == "Run in Rectangle1", "the Run button names the rectangle");
    CheckToolbarFits(editor);

    // Must come before the first Save: once the document has a file name, Run on a changed text
    // asks another question.
    Click(editor, kRun);
    Check(Answer("Run Script", "Please save the file first.", IDOK), "Run on an untitled document asks to save first");
    Check(IsWindow(editor), "and the editor stays open");

    Click(editor, kTemplate);  // empty and unmodified: no question
    Check(WaitForText(editor, "Veyra JavaScript Editor - Untitled *"), "Template marks the untitled document modified");
    // An edit control counts the empty line after a closing line break, which makes 29 out of 28
    // lines.
    Check(ItemText(editor, kTextArea) == CrLf(script) && LineCount(editor) == 29,
          "the script template is shown as its 28 lines, broken at CR LF");
    Pose(editor, "code-editor");

    // Match positions are taken from the CR LF text the control holds; in the template itself each
    // line break before a match would make them one too small.
    const std::string shown = CrLf(script);
    const DWORD end = static_cast<DWORD>(shown.size());
    SendMessageA(GetDlgItem(editor, kTextArea), EM_SETSEL, end, end);
    Check(SearchFor(editor, "sphere", false, "find-dialog").misfits.empty(),
          "the Find dialog's texts fit their controls, none overlapping another");
    // This find respects case while the driven search does not, so the two agree only while no
    // other spelling, such as "Sphere", stands before the first "sphere" in the template.
    const DWORD first = static_cast<DWORD>(shown.find("sphere"));
    Check(Selection(editor) == std::make_pair(first, first + 6), "Find from the end wraps around to the first match");
    const FindShown kept = SearchFor(editor, "sphere", true);
    const DWORD second = static_cast<DWORD>(shown.find("sphere", first + 6));
    // The result describes the Find box as it opened, before this search set its own options:
    // Match case is off here although the search asks for it.
    Check(kept.text == "sphere" && !kept.matchCase,
          "the Find box shows the search text kept from the last search, Match case off at first");
    Check(Selection(editor) == std::make_pair(second, second + 6),
          "with Match case the next Find skips \"Sphere\" and selects the next \"sphere\"");
    SearchFor(editor, "no such text", true);
    Check(Answer("Find", "Text not found.", IDOK), "a missing text is reported");

    // Without Match case letters of either case match, accented ones too; with it, only the
    // same case. The check box is kept from one search to the next.
    SetItemText(editor, kTextArea, "Un caf\xC3\xA9. Un CAF\xC3\x89. \xD0\x96\xD0\xB6");  // café CAFÉ Жж
    SendDlgItemMessageW(editor, kTextArea, EM_SETSEL, 0, 0);
    Check(SearchFor(editor, "CAF\xC3\x89", true).matchCase, "Match case is kept from the last search");
    // Positions count characters, not UTF-8 bytes: "Un " puts the first word at 3 to 7, ". Un "
    // puts the second at 12 to 16, and ". " puts the Cyrillic pair at 18 to 20.
    Check(Selection(editor) == std::make_pair(DWORD{12}, DWORD{16}), "with Match case \"CAF\xC3\x89\" finds only itself");
    SendDlgItemMessageW(editor, kTextArea, EM_SETSEL, 0, 0);
    SearchFor(editor, "CAF\xC3\x89", false);
    Check(Selection(editor) == std::make_pair(DWORD{3}, DWORD{7}), "without it \"CAF\xC3\x89\" finds \"caf\xC3\xA9\"");
    SearchFor(editor, "\xD0\xB6\xD0\x96", false);
    Check(Selection(editor) == std::make_pair(DWORD{18}, DWORD{20}), "and \"\xD0\xB6\xD0\x96\" finds \"\xD0\x96\xD0\xB6\"");
    SearchFor(editor, "\xD0\xB6\xD0\x96", true);
    Check(Answer("Find", "Text not found.", IDOK), "with Match case \"\xD0\xB6\xD0\x96\" is not found");
    // Brings the template back after the accent tests, since the file saved next is compared with
    // it.
    Click(editor, kTemplate);
    Check(Answer("Confirm", "Replace current content with template?", IDYES), "the template again");

    Click(editor, kSave);
    ChooseFile("Save As", path);
    Check(WaitForText(editor, "Veyra JavaScript Editor - " + FileNameOf(path)), "after Save the caption names the file, unmarked");
    // The control holds CR LF and the file must hold LF, so Save has to undo the conversion made
    // for display.
    Check(FileBytes(path) == script, "Save writes the template byte for byte, with its line feeds");
    // The key is posted, not sent, so the wait for the caption has to pass before Run is clicked.
    PostMessageA(GetDlgItem(editor, kTextArea), WM_CHAR, 'x', 1);  // typed, unlike WM_SETTEXT
    Check(WaitForText(editor, "Veyra JavaScript Editor - " + FileNameOf(path) + " *"), "an edit marks the caption");
    Click(editor, kRun);
    Check(Answer("Run Script", "Save before running?", IDNO), "Run offers to save the changes");
    WaitUntilGone(editor);
  });
  // Case is ignored because Windows file names do not depend on it.
  Check(slots.slot[1] != nullptr && lstrcmpiA(slots.slot[1], path.c_str()) == 0 && OnProcessHeap(slots.slot[1]),
        "Run answered No returns the saved path into slot 1");
  Check(FileBytes(path) == script, "and the file keeps what was last saved");

  // A file whose bytes stop at a NUL, beside the saved script.
  const std::string withNul = path.substr(0, path.find_last_of("\\/") + 1) + "with-nul.html";
  // The name lands in the folder of the saved script; without a separator in the path, npos + 1 is
  // 0 and the file goes to the current folder.
  if (FILE* file = std::fopen(withNul.c_str(), "wb")) {
    // 19 bytes are 13 of markup, the NUL and 5 of "after"; a length taken with strlen would end at
    // 13.
    std::fwrite("<p>before</p>\0after", 1, 19, file);
    std::fclose(file);
  }
  HostSlots html({"Rectangle1", "[HTMLFile]"});
  WhileDriving([&] { Host().execAction(kEditHTML, html.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra HTML Editor - Untitled");
    Click(editor, kTemplate);
    Check(WaitForText(editor, "Veyra HTML Editor - Untitled *") &&
              ItemText(editor, kTextArea) == CrLf(dialogs::kHtmlTemplate) && LineCount(editor) == 67,
          "the HTML template is shown as its 67 lines, broken at CR LF");

    Click(editor, kOpen);
    Check(Answer("Confirm", "Save changes before opening new file?", IDNO), "Open offers to save the changes");
    ChooseFile("Open", withNul);
    Check(WaitForText(editor, "Veyra HTML Editor - with-nul.html") && ItemText(editor, kTextArea) == "<p>before</p>",
          "Open shows the bytes before the first NUL and names the file, unmarked");

    // The opened document is unmodified, yet the question comes because it is not empty. Answering
    // No leaves it unmodified, which the silent Close at the end depends on.
    Click(editor, kTemplate);
    Check(Answer("Confirm", "Replace current content with template?", IDNO) &&
              ItemText(editor, kTextArea) == "<p>before</p>",
          "Template over a document asks first; No keeps it");

    const RECT templateButton = ChildRect(GetDlgItem(editor, kTemplate));
    SetWindowPos(editor, nullptr, 0, 0, Scaled(1000), Scaled(700), SWP_NOMOVE | SWP_NOZORDER);
    RECT client{};
    GetClientRect(editor, &client);
    const int w = client.right, h = client.bottom;
    const int run = RunWidthFor(editor);
    const RECT templateAfter = ChildRect(GetDlgItem(editor, kTemplate));
    // The status line is 20 pixels, or a line of its font and 4, about the same middle.
    const int statusLine = static_cast<int>(MeasureText(FontOf(GetDlgItem(editor, kStatus)), "Ag").cy);
    // At 96 pixels per inch a 15-pixel line keeps the height at 20 and the top at h - 45; a
    // 20-pixel line gives 24 and h - 47.
    const int statusHeight = std::max(Scaled(20), statusLine + Scaled(4));
    const int statusTop = h - Scaled(45) - (statusHeight - Scaled(20)) / 2;
    Check(ChildRectIs(GetDlgItem(editor, kTextArea), Scaled(5), Scaled(36), w - Scaled(10), statusTop - Scaled(40)) &&
              ChildRectIs(GetDlgItem(editor, kStatus), Scaled(5), statusTop, w - Scaled(90) - run - Scaled(10), statusHeight) &&
              ChildRectIs(GetDlgItem(editor, kRun), w - Scaled(90) - run, h - Scaled(47), run, Scaled(26)) &&
              ChildRectIs(GetDlgItem(editor, 2), w - Scaled(80), h - Scaled(47), Scaled(70), Scaled(26)) &&
              EqualRect(&templateButton, &templateAfter),
          "resizing lays out the text area, status line, Run (" + std::to_string(run) +
              " pixels for its label) and Close; the toolbar stays");
    MINMAXINFO limits{};
    SendMessageA(editor, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const int toolbarGrowth = templateButton.right - Scaled(580);
    // Run and the toolbar share the width of the window, so the larger growth counts, not the sum:
    // a Run of 130 and a toolbar grown by 10 give 600 + 30.
    Check(limits.ptMinTrackSize.x == Scaled(600) + std::max(run - Scaled(100), toolbarGrowth) &&
              limits.ptMinTrackSize.y == Scaled(400),
          "the editor is at least 600 x 400, wider by what Run or the toolbar grew");

    Click(editor, 2);  // unmodified: closes without asking
    WaitUntilGone(editor);
  });
  // This session ended without Run, so the slot must still hold the text it came with.
  Check(html.slot[1] != nullptr && std::strcmp(html.slot[1], "[HTMLFile]") == 0, "Close returns no path");
}
