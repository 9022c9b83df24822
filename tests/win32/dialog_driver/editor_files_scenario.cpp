// The code editor's files: line ends kept, every byte value kept, UTF-8 shown as its
// characters, and a Unicode file name from Save As to the action's result.
#include <string>

#include "editor_driving.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

const std::string kUnicode = "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xD0\x96 \xE2\x82\xAC";  // Café 日本 Ж €

std::string Bytes(int from, int to) {
  std::string bytes;
  for (int value = from; value <= to; ++value) bytes += static_cast<char>(value);
  return bytes;
}

// How the text area shows single bytes: a line feed without its carriage return gains one,
// ASCII is itself, every byte from 0x80 on is one escape character U+DC80 to U+DCFF.
std::wstring ShownBytes(const std::string& bytes) {
  std::wstring shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto value = static_cast<unsigned char>(bytes[i]);
    if (value == '\n' && (i == 0 || bytes[i - 1] != '\r')) shown += L'\r';
    shown += static_cast<wchar_t>(value < 0x80 ? value : 0xDC00 + value);
  }
  return shown;
}

struct FileCase {
  const char* name;
  std::string bytes;
  std::wstring shown;        // the text area's text
  int lines;                 // its line count
  std::string typed;         // typed at the end; "\n" is the Enter key
  std::string savedAfterwards;
};

void TypeWithEnter(const std::string& text) {
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\n', start)) != std::string::npos; start = feed + 1) {
    if (feed > start) TypeText(text.substr(start, feed - start));
    PressChord({VK_RETURN});
  }
  if (start < text.size()) TypeText(text.substr(start));
}

void OpenSaveEditSave(HWND editor, const std::string& folder, const FileCase& c) {
  const std::string path = folder + c.name;
  const std::string name = c.name;
  WriteBytes(path, c.bytes);
  OpenFile(editor, path);
  HWND area = GetDlgItem(editor, kTextArea);
  Check(WideTextOf(area) == c.shown, name + ": shown as its characters, broken at CR LF");
  Check(LineCount(editor) == c.lines, name + ": " + std::to_string(c.lines) + " lines (" +
                                          std::to_string(LineCount(editor)) + ")");
  WriteBytes(path, "");  // so that each save must write it again
  Click(editor, kSave);
  Check(WaitUntil([&] { return FileBytes(path) == c.bytes; }), name + ": saved unchanged byte for byte");
  CaretToEnd(editor);
  TypeWithEnter(c.typed);
  // Input arrives after posted messages: the Save click waits until the typing is shown.
  Check(WaitUntil([&] { return WideTextOf(area) == c.shown + Wide(CrLf(c.typed)); }) &&
            WaitForText(editor, "Veyra JavaScript Editor - " + name + " *"),
        name + ": what was typed is shown and marks the document modified");
  Click(editor, kSave);
  Check(WaitUntil([&] { return FileBytes(path) == c.savedAfterwards; }),
        name + ": after typing, saved with its own line ends and bytes");
}

}  // namespace

void EditorFilesScenario(const char* savePath) {
  const std::string folder = FolderOf(savePath);
  const FileCase cases[] = {
      {"lf.js", "a\nb\n", L"a\r\nb\r\n", 3, "c\nd", "a\nb\nc\nd"},
      {"crlf.js", "a\r\nb\r\n", L"a\r\nb\r\n", 3, "c\nd", "a\r\nb\r\nc\r\nd"},
      {"unicode.js", kUnicode + "\n", Wide(kUnicode) + L"\r\n", 2, kUnicode + "\n", kUnicode + "\n" + kUnicode + "\n"},
      {"bytes-1-255.bin", Bytes(1, 255), ShownBytes(Bytes(1, 255)), 2, "x", Bytes(1, 255) + "x"},
  };
  // Four folders of 25 CJK characters each: the path is about 140 characters, more than
  // 259 bytes of UTF-8.
  std::string deepFolder = folder;
  for (int level = 0; level < 4; ++level) {
    for (int i = 0; i < 25; ++i) deepFolder += "\xE6\x97\xA5";  // 日
    deepFolder += "\\";
    CreateDirectoryW(Wide(deepFolder).c_str(), nullptr);
  }
  const std::string unicodeName = "sc\xC3\xA8ne \xD0\x96.js";  // scène Ж.js
  const std::string unicodePath = deepFolder + unicodeName;
  HostSlots slots({"Rectangle1", "[ScriptFile]"});
  WhileDriving([&] { Host().execAction(kEditScript, slots.slot); }, [&] {
    HWND editor = WaitForDialog("Veyra JavaScript Editor - Untitled");
    for (const FileCase& c : cases) OpenSaveEditSave(editor, folder, c);

    // All 256 byte values: the text before the NUL is shown, and an untouched save keeps all.
    const std::string everyBytePath = folder + "bytes-0-255.bin";
    WriteBytes(everyBytePath, Bytes(0, 255));
    OpenFile(editor, everyBytePath);
    Check(ItemText(editor, kTextArea).empty(), "a file that starts with a NUL shows no text");
    WriteBytes(everyBytePath, "");
    Click(editor, kSave);
    Check(WaitUntil([&] { return FileBytes(everyBytePath) == Bytes(0, 255); }),
          "saving it untouched writes all 256 byte values back");

    // Unicode typed into a new document, saved under a Unicode name, handed back by Run.
    Click(editor, kNew);
    WaitForText(editor, "Veyra JavaScript Editor - Untitled");
    FocusControl(editor, kTextArea);
    TypeText(kUnicode);
    Check(WaitUntil([&] { return ItemText(editor, kTextArea) == kUnicode; }), "typed Unicode is shown as typed");
    Click(editor, kSave);
    ChooseFile("Save As", unicodePath);
    Check(WaitForText(editor, "Veyra JavaScript Editor - " + unicodeName), "the caption names the Unicode file");
    Check(FileBytes(unicodePath) == kUnicode, "the typed text is saved as UTF-8");
    Click(editor, kRun);
    WaitUntilGone(editor);
  });
  Check(unicodePath.size() > 259 && slots.slot[1] != nullptr && std::string(slots.slot[1]) == unicodePath,
        "Run hands back the whole Unicode path as UTF-8 (" + std::to_string(unicodePath.size()) + " bytes)");
}
