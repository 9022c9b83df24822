// The code editor's keys, each sent as a real key press: Ctrl+S, Ctrl+O, Ctrl+N, Ctrl+F, F3,
// Ctrl+A and Tab; the status line following the caret moved by keys and by a click.
#include <string>

#include "dialogs/editor_templates.h"
#include "editor_driving.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

bool StatusStartsWith(HWND editor, const std::string& prefix) {
  return WaitUntil([&] { return StatusOf(editor).rfind(prefix, 0) == 0; });
}

// The client point of a character of the text area, a little inside its cell.
POINT PointOfCharacter(HWND area, int index) {
  const LRESULT packed = SendMessageW(area, EM_POSFROMCHAR, index, 0);
  return POINT{static_cast<short>(LOWORD(packed)) + 2, static_cast<short>(HIWORD(packed)) + 4};
}

}  // namespace

void EditorKeysScenario(const char* savePath) {
  const std::string path = FolderOf(savePath) + "keys.js";
  const std::string shown = CrLf(dialogs::kScriptTemplate);
  HostSlots slots({"Rectangle1", "[ScriptFile]"});
  WhileDriving([&] { Host().execAction(kEditScript, slots.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra JavaScript Editor - Untitled");
    HWND area = GetDlgItem(editor, kTextArea);
    Click(editor, kTemplate);
    WaitForText(editor, "Veyra JavaScript Editor - Untitled *");
    FocusControl(editor, kTextArea);

    // The caret moved by keys and by a click: line and column follow it.
    PressChord({VK_CONTROL, VK_HOME});
    PressChord({VK_DOWN});
    PressChord({VK_DOWN});
    PressChord({VK_END});
    const std::string line3 = "// Available objects: scene, camera, renderer, objects, anims";
    Check(StatusStartsWith(editor, "Line 3, Col " + std::to_string(line3.size() + 1) + "  |"),
          "Down and End move the status line to line 3, after its last column: " + StatusOf(editor));
    const int line8 = static_cast<int>(SendMessageW(area, EM_LINEINDEX, 7, 0));
    ClickAt(area, PointOfCharacter(area, line8 + 4));
    Check(StatusStartsWith(editor, "Line 8, Col 5  |"), "a click moves it to the clicked character: " + StatusOf(editor));

    // Tab types a tab where the caret is and keeps the focus in the text area.
    PressChord({VK_TAB});
    Check(WaitUntil([&] { return ItemText(editor, kTextArea).substr(line8, 5) == "var \t"; }),
          "Tab inserts a tab character at the caret");
    Check(TextAreaHasFocus(editor) && StatusStartsWith(editor, "Line 8, Col 6  |"),
          "and the focus stays in the text area, the caret after the tab");

    // Ctrl+A selects everything; Ctrl+F finds from the selection's end, wrapping; F3 goes on.
    const DWORD length = static_cast<DWORD>(GetWindowTextLengthW(area));
    PressChord({VK_CONTROL, 'A'});
    Check(WaitUntil([&] { return Selection(editor) == std::make_pair(DWORD{0}, length); }),
          "Ctrl+A selects the whole text");
    PressChord({VK_CONTROL, 'F'});
    HWND find = WaitForDialog("Find");
    TypeText("sphere");
    PressChord({VK_RETURN});
    WaitUntilGone(find);
    const std::string text = ItemText(editor, kTextArea);
    std::string lower = text;
    CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));  // the template is ASCII
    const DWORD first = static_cast<DWORD>(lower.find("sphere"));
    const DWORD second = static_cast<DWORD>(lower.find("sphere", first + 1));
    Check(WaitUntil([&] { return Selection(editor) == std::make_pair(first, first + 6); }),
          "Ctrl+F opens Find; its search wraps to the first match");
    PressChord({VK_F3});
    Check(WaitUntil([&] { return Selection(editor) == std::make_pair(second, second + 6); }),
          "F3 selects the next match without asking, \"Sphere\" as well without Match case");

    // Match case ticked with the keyboard; F3 keeps it, wrapping past every "sphere".
    PressChord({VK_CONTROL, 'F'});
    find = WaitForDialog("Find");
    TypeText("Sphere");
    PressChord({VK_TAB});
    PressChord({VK_SPACE});
    PressChord({VK_RETURN});
    WaitUntilGone(find);
    DWORD expected = static_cast<DWORD>(text.find("Sphere", second + 6));
    Check(WaitUntil([&] { return Selection(editor) == std::make_pair(expected, expected + 6); }),
          "with Match case Find selects the next \"Sphere\" only");
    for (int press = 0; press < 2; ++press) {
      std::size_t next = text.find("Sphere", expected + 6);
      expected = static_cast<DWORD>(next != std::string::npos ? next : text.find("Sphere"));
      PressChord({VK_F3});
      Check(WaitUntil([&] { return Selection(editor) == std::make_pair(expected, expected + 6); }),
            "F3 keeps Match case: \"Sphere\" at " + std::to_string(expected));
    }

    // Ctrl+S saves, through Save As while untitled, then straight to the file.
    PressChord({VK_CONTROL, 'S'});
    ChooseFile("Save As", path);
    Check(WaitForText(editor, "Veyra JavaScript Editor - keys.js"), "Ctrl+S saves an untitled document through Save As");
    const std::string saved = FileBytes(path);
    Check(saved.find("var \tgeometry") != std::string::npos, "the tab is saved");
    CaretToEnd(editor);
    TypeText("z");
    PressChord({VK_CONTROL, 'S'});
    Check(WaitForText(editor, "Veyra JavaScript Editor - keys.js") &&
              WaitUntil([&] { return FileBytes(path) == saved + "z"; }),
          "Ctrl+S on a named document writes it without asking");

    // Ctrl+O shows the open dialog; Ctrl+N offers to save, then empties the document.
    PressChord({VK_CONTROL, 'O'});
    HWND open = WaitForDialog("Open");
    Click(open, IDCANCEL);
    WaitUntilGone(open);
    Check(TextOf(editor) == "Veyra JavaScript Editor - keys.js", "Ctrl+O shows the open dialog; cancelling changes nothing");
    FocusControl(editor, kTextArea);
    TypeText("y");
    PressChord({VK_CONTROL, 'N'});
    Check(Answer("Confirm", "Save changes before creating new file?", IDNO), "Ctrl+N offers to save the changes");
    Check(WaitForText(editor, "Veyra JavaScript Editor - Untitled") && ItemText(editor, kTextArea).empty(),
          "and then starts an empty untitled document");
    Check(FileBytes(path) == saved + "z", "the file keeps what was saved");
    Click(editor, 2);
    WaitUntilGone(editor);
  });
}
