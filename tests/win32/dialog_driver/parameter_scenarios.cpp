// The parameter dialog through _nbEditAction: size, controls, fonts, write-back, choosers.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "editor_driving.h"
#include "ids_without_action.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

using namespace catalogue::ids;

// Opens parameter dialogs through the host's editAction and checks their layout, texts, fonts,
// choosers and what they write into the slots. A scenario hands WhileDriving the call that opens a
// dialog and a second function that finds the window by its caption, works it and closes it; slot
// contents are checked after that. Control ids tie the checks together: field k has its box at 101
// + k, its chooser at 110 + k and its Browse button at 140 + k, and its text lives in slot k. The
// font scenario unloads the plug-in, so no further dialog can be opened in that process.
std::string CaptionOf(int actionId) {
  return std::string("Veyra - ") + catalogue::DisplayNameOf(actionId);
}

// The lookup gives null for an id without an action, so callers going through the id range test
// for that first.
std::string Name(int actionId) { return catalogue::FindAction(actionId)->name; }

// Only slot 0 is filled, so the fields show their defaults. The slots end with this function; a
// scenario that checks what was written back needs its own.
void OpenForRectangle1(int actionId) {
  HostSlots slots({"Rectangle1"});
  Host().editAction(actionId, slots.slot);
}

// The help box as tall as the help text needs in the box's own font, never shorter than 65.
int CheckHelpBoxFits(HWND dialog, const std::string& action, int actionId) {
  HWND help = GetDlgItem(dialog, 130);
  const RECT box = ChildRect(help);
  const int width = box.right - box.left, height = box.bottom - box.top;
  // The text wraps 55 pixels narrower than the box, and TallestHelpText has to use the same width
  // to pick the right action.
  const int text = MeasureText(FontOf(help), catalogue::HelpTextOf(actionId), width - Scaled(55)).cy;
  const int margins = Scaled(32) + Scaled(5);
  // The box may be taller than needed only at its minimum: at 96 pixels per inch a 20-pixel text
  // needs 57 and gets 65, while a 40-pixel text must get exactly 77.
  Check(text + margins <= height && (height == Scaled(65) || height == text + margins),
        action + ": the help text (" + std::to_string(text) + " pixels) fits the help box (" +
            std::to_string(height) + ")");
  return height;
}

bool NamesFile(const catalogue::FieldSpec& field) { return field.file != catalogue::FileKind::None; }

// Expects the dialog to be opened by the other half of WhileDriving with only the rectangle's name
// given, since the boxes are compared with the defaults. It leaves through Cancel, which ends the
// waiting call.
void DriveGeometry(int actionId, bool pose) {
  const catalogue::Fields fields = catalogue::FieldsOf(actionId);
  const int n = fields.count;
  const std::string action = Name(actionId);
  HWND dialog = WaitForDialog(CaptionOf(actionId));
  const int helpHeight = CheckHelpBoxFits(dialog, action, actionId);
  // Whatever the help box gained over 65 pixels moves OK and Cancel down and lengthens the window
  // by the same amount.
  const int grown = helpHeight - Scaled(65);
  const std::string clipped = ClippedTexts(dialog), overlapping = OverlappingChildren(dialog);
  Check(clipped.empty(), action + ": every label, the footer and each button show their whole text" + clipped);
  Check(overlapping.empty(), action + ": no control overlaps another or leaves the dialog" + overlapping);
  RECT window{};
  GetWindowRect(dialog, &window);
  // H is the top of the help box: 78 for the object row and 58 for each field, so two fields give
  // 194.
  const int h = Scaled(78 + 58 * n);
  Check(window.right - window.left == Scaled(420), action + ": window is 420 pixels wide at 96 pixels per inch");
  // With two fields and no growth the part below the caption is 194 + 125 = 319 pixels at 96
  // pixels per inch; caption and frames come from the system metrics.
  Check(window.bottom - window.top ==
            h + Scaled(125) + grown + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME),
        action + ": window height is H + 125 + caption + 2 dialog frames, and what the help box grew");
  bool idsPresent = GetDlgItem(dialog, 101) && GetDlgItem(dialog, 110) && GetDlgItem(dialog, 120) &&
                    GetDlgItem(dialog, 130) && GetDlgItem(dialog, 1) && GetDlgItem(dialog, 2);
  for (int k = 1; k <= n; ++k) idsPresent = idsPresent && GetDlgItem(dialog, 101 + k) && GetDlgItem(dialog, 110 + k);
  Check(idsPresent, action + ": boxes 101.." + std::to_string(101 + n) + ", buttons 110.." +
                        std::to_string(110 + n) + ", 120, help 130, OK and Cancel exist");
  // Looks at the first id after the last field. This works while the fields are few: with eight,
  // 102 + n would be 110, the object row's own chooser button.
  Check(!GetDlgItem(dialog, 102 + n) && !GetDlgItem(dialog, 111 + n), action + ": no box or button beyond the fields");
  bool boxesPlaced = ChildRectIs(GetDlgItem(dialog, 101), Scaled(15), Scaled(35), Scaled(322), Scaled(24));
  bool defaultsShown = ItemText(dialog, 101) == "Rectangle1";
  bool browseWhereFiles = !GetDlgItem(dialog, 140);
  for (int k = 1; k <= n; ++k) {
    const int y = 73 + 58 * (k - 1);
    const bool file = NamesFile(fields.fields[k - 1]);
    // A field that names a file has a box 65 pixels narrower. Browse then runs from 275 to 337,
    // where the wide box ends too (15 + 322), so the chooser buttons at 340 stay in one column.
    boxesPlaced = boxesPlaced &&
                  ChildRectIs(GetDlgItem(dialog, 101 + k), Scaled(15), Scaled(y + 20), Scaled(file ? 257 : 322), Scaled(24)) &&
                  ChildRectIs(GetDlgItem(dialog, 110 + k), Scaled(340), Scaled(y + 20), Scaled(28), Scaled(26));
    // Comparing existence with the flag catches both a missing button and a surplus one; place and
    // label are looked at only where a button belongs.
    browseWhereFiles = browseWhereFiles && (GetDlgItem(dialog, 140 + k) != nullptr) == file &&
                       (!file || (ChildRectIs(GetDlgItem(dialog, 140 + k), Scaled(275), Scaled(y + 20), Scaled(62), Scaled(26)) &&
                                  ItemText(dialog, 140 + k) == "Browse\xE2\x80\xA6"));
    defaultsShown = defaultsShown && ItemText(dialog, 101 + k) == fields.fields[k - 1].defaultText;
  }
  Check(boxesPlaced, action + ": rows at y = 73 + 58 (k - 1)");
  Check(browseWhereFiles, action + ": \"Browse\xE2\x80\xA6\" (140 + k) beside each field that names a file, and only there");
  Check(defaultsShown, action + ": boxes hold the defaults of the null slots");
  // The buttons start at H + growth + 80 and the help box ends at H + growth + 65, hence the 15
  // pixels. Cancel ends at 405, flush with the help box.
  Check(ChildRectIs(GetDlgItem(dialog, 130), Scaled(15), h, Scaled(390), helpHeight) &&
            ChildRectIs(GetDlgItem(dialog, 1), Scaled(245), h + grown + Scaled(80), Scaled(75), Scaled(26)) &&
            ChildRectIs(GetDlgItem(dialog, 2), Scaled(330), h + grown + Scaled(80), Scaled(75), Scaled(26)),
        action + ": help box at H, OK and Cancel 15 pixels below it");
  // The low four bits of a button's style hold its kind as a number, not as flags, so they are
  // masked and compared whole.
  Check((GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON, action + ": OK is the default button");
  Check((GetWindowLongA(GetDlgItem(dialog, 130), GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW, action + ": help box is owner-drawn");
  HDC dc = GetDC(GetDlgItem(dialog, 130));
  // Reads back what is on the screen, so the box must be painted and uncovered: one point near the
  // lower right corner, away from the text, and one inside the badge.
  const COLORREF paper = GetPixel(dc, Scaled(390) - 4, helpHeight - 3);
  const COLORREF badge = GetPixel(dc, Scaled(13), Scaled(32));
  ReleaseDC(GetDlgItem(dialog, 130), dc);
  Check(paper == RGB(255, 253, 217) && badge == RGB(0, 150, 136), action + ": help box painted pale yellow with the teal badge");
  if (pose) Pose(dialog, "parameter-dialog-" + action);
  Click(dialog, 2);
  WaitUntilGone(dialog);
}

// The action whose help text is tallest in this font, wrapped as the help box wraps it.
int TallestHelpText(HFONT font) {
  int tallest = 0, height = 0;
  for (int id = 1; id <= catalogue::kMaxActionId; ++id) {
    if (catalogue::FindAction(id) == nullptr) continue;
    // The height depends on the font and on where lines break, so the longest text need not be the
    // tallest and each one is measured.
    const int h = MeasureText(font, catalogue::HelpTextOf(id), Scaled(390 - 55)).cy;
    // Strictly greater, so of two equally tall texts the lower id is kept.
    if (h > height) tallest = id, height = h;
  }
  return tallest;
}

}  // namespace

// Four chosen actions are checked and pictured, then the one with the tallest help text. That one
// can be found only afterwards, because measuring needs the font read from a dialog already shown.
void ParameterGeometryScenario() {
  HFONT helpFont = nullptr;
  for (int actionId : {kDelete, kCreateBox, kOrbit, kLoadOBJ})
    WhileDriving([&] { OpenForRectangle1(actionId); }, [&] {
      helpFont = FontOf(GetDlgItem(WaitForDialog(CaptionOf(actionId)), 130));
      DriveGeometry(actionId, true);
    });
  const int tallest = TallestHelpText(helpFont);  // the dialog font outlives the dialog
  WhileDriving([&] { OpenForRectangle1(tallest); }, [&] { DriveGeometry(tallest, false); });
}

// Every action's dialog: each text whole in its control, no control over another.
void ParameterEveryActionScenario() {
  // Misfits are gathered under their action's name and reported in one check, so a single bad
  // dialog does not hide the ones after it.
  std::string misfits;
  int opened = 0;
  for (int id = 1; id <= catalogue::kMaxActionId; ++id) {
    if (catalogue::FindAction(id) == nullptr) continue;
    WhileDriving([&] { OpenForRectangle1(id); }, [&] {
      HWND dialog = WaitForDialog(CaptionOf(id));
      const std::string found = ClippedTexts(dialog) + OverlappingChildren(dialog);
      if (!found.empty()) misfits += " " + Name(id) + ":" + found;
      ++opened;
      Click(dialog, 2);
      WaitUntilGone(dialog);
    });
  }
  // The count must be above zero, or a catalogue without actions would pass with nothing looked
  // at.
  Check(opened > 0 && misfits.empty(),
        "the dialogs of all " + std::to_string(opened) + " actions show every text whole, no control over another" + misfits);
}

// Sorts the dialog's static texts by font weight, then follows the font handles past the dialog's
// end and past the unloading of the library. Unloading has to stay the last step, as the host's
// entry points are gone after it.
void ParameterFontScenario() {
  HGDIOBJ boldFont = nullptr, normalFont = nullptr;
  WhileDriving([] { OpenForRectangle1(kSmoothMove); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kSmoothMove));
    std::vector<std::string> bold, normal;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char cls[16] = {};
      GetClassNameA(child, cls, sizeof cls);
      const std::string text = TextOf(child);
      if (lstrcmpiA(cls, "Static") != 0 || text.empty()) continue;
      (FontWeight(child) >= FW_BOLD ? bold : normal).push_back(text);
    }
    const auto has = [](const std::vector<std::string>& list, const std::string& text) {
      // A match at the start is enough, so a label may carry more text after the part asked for.
      for (const auto& item : list) if (item.find(text) == 0) return true;
      return false;
    };
    Check(has(bold, "Rectangle Object") && has(bold, catalogue::FieldsOf(kSmoothMove).fields[0].label),
          "labels of up to 39 characters are bold");
    Check(has(normal, "Direction (up/down/left/right/forward/back)"), "the 43-character direction label is normal");
    Check(has(normal, "Veyra Plugin v2.1"), "the footer names the About box's version, in the normal font");
    Check(FontWeight(GetDlgItem(dialog, 101)) < FW_BOLD && FontWeight(GetDlgItem(dialog, 101)) > 0,
          "text boxes have the normal message font");
    normalFont = reinterpret_cast<HGDIOBJ>(SendDlgItemMessageA(dialog, 101, WM_GETFONT, 0, 0));
    // The first child in window order stands for the bold labels, so a control placed before the
    // first label would change which font is followed.
    boldFont = reinterpret_cast<HGDIOBJ>(SendMessageA(GetWindow(dialog, GW_CHILD), WM_GETFONT, 0, 0));
    Click(dialog, 2);
    WaitUntilGone(dialog);
  });
  // GetObjectType returns 0 for a handle that no longer names an object, which tells a living font
  // from a deleted one both here and after the unloading.
  Check(GetObjectType(normalFont) == OBJ_FONT && GetObjectType(boldFont) == OBJ_FONT,
        "the dialog fonts outlive the dialog");
  FreeLibrary(Host().plugin);
  Check(GetObjectType(normalFont) == 0 && GetObjectType(boldFont) == 0, "unloading the library deletes them");
}

// Goes through the ways a dialog can end and what the slots must hold afterwards: OK with edits,
// OK with a value that was not shown, typed Unicode, an unknown action, and three ways to cancel.
void ParameterWriteBackScenario() {
  // OK rewrites slots 0 to 6 on the process heap, empty texts beyond the action's two fields.
  HostSlots slots({"Rectangle1", "box1", nullptr, "stale", nullptr, "x", "y"});
  WhileDriving([&] { Host().editAction(kGetPosition, slots.slot); }, [] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    SetItemText(dialog, 101, "RectA");
    SetItemText(dialog, 102, "boxZ");
    Check(ItemText(dialog, 103) == catalogue::FieldsOf(kGetPosition).fields[1].defaultText,
          "a null slot shows the default");
    SetItemText(dialog, 103, "[PosVar]");
    Click(dialog, 1);
    WaitUntilGone(dialog);
  });
  const char* expected[7] = {"RectA", "boxZ", "[PosVar]", "", "", "", ""};
  bool stored = true;
  // The heap test stands before the comparison, so the text is read only through a pointer found
  // on the process heap. Slot 4 came in null and must now hold an empty text.
  for (int i = 0; i < 7; ++i) stored = stored && OnProcessHeap(slots.slot[i]) && std::strcmp(slots.slot[i], expected[i]) == 0;
  Check(stored, "OK stores the three boxes and empty texts into slots 3 to 6 on the process heap");

  // A value that cannot be shown: the box shows the default, and an untouched OK keeps the value.
  HostSlots hidden({"Rectangle1", "box1", "tab\there"});
  WhileDriving([&] { Host().editAction(kGetPosition, hidden.slot); }, [] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    Check(ItemText(dialog, 103) == catalogue::FieldsOf(kGetPosition).fields[1].defaultText,
          "a value with a control character shows the default");
    Click(dialog, 1);
    WaitUntilGone(dialog);
  });
  // The box showed the default, yet the slot must not receive it: OK has to tell an untouched box
  // from an edited one instead of storing whatever the box holds.
  Check(std::strcmp(hidden.slot[2], "tab\there") == 0, "an untouched OK keeps the value that was not shown");

  // UTF-8 is shown as its characters; typed characters reach the slot as UTF-8; text that is
  // not UTF-8 (code page 1252) is not shown and kept by an untouched OK.
  const std::string unicode = "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xD0\x96 \xE2\x82\xAC";  // Café 日本 Ж €
  const std::string typed = "\xD0\x96\xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC Caf\xC3\xA9";   // Ж€ 日本 Café
  // In UTF-8 the byte E9 opens a three-byte character, and nothing follows it here, so the last
  // text cannot be decoded.
  HostSlots unicodeSlots({"Rectangle1", unicode.c_str(), "caf\xE9"});
  WhileDriving([&] { Host().editAction(kGetPosition, unicodeSlots.slot); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    Check(WideTextOf(GetDlgItem(dialog, 102)) == L"Caf\u00e9 \u65e5\u672c \u0416 \u20ac",
          "a UTF-8 slot is shown as its characters");
    Check(ItemText(dialog, 103) == catalogue::FieldsOf(kGetPosition).fields[1].defaultText,
          "a slot that is not UTF-8 shows the default");
    FocusControl(dialog, 101);  // selects the box's text, as Tab would
    TypeText(typed);
    // Key presses arrive one after another, so Enter has to wait until the whole text is in the
    // box, or OK could store part of it.
    Check(WaitUntil([&] { return ItemText(dialog, 101) == typed; }), "characters typed as key presses are shown");
    PressChord({VK_RETURN});
    WaitUntilGone(dialog);
  });
  Check(std::string(unicodeSlots.slot[0]) == typed && std::string(unicodeSlots.slot[1]) == unicode &&
            std::string(unicodeSlots.slot[2]) == "caf\xE9",
        "Enter stores the typed text and the shown UTF-8 as UTF-8 and keeps the hidden text");

  // An id outside the catalogue: the Rectangle Object row alone, under the fallback caption.
  const std::vector<int> free = FreeIds();
  // A gap inside the id range is preferred; when there is none, the first id past the end serves.
  const int unknownId = free.empty() ? catalogue::kMaxActionId + 1 : free.front();
  HostSlots unknown({"Rectangle1"});
  WhileDriving([&] { Host().editAction(unknownId, unknown.slot); }, [] {
    HWND dialog = WaitForDialog("Veyra - Veyra Action");
    Check(GetDlgItem(dialog, 101) && !GetDlgItem(dialog, 102) && GetDlgItem(dialog, 130),
          "an unknown id shows the Rectangle Object row alone");
    Click(dialog, 2);
    WaitUntilGone(dialog);
  });

  // Cancel, Escape and the close box write nothing, whatever was edited.
  const char* closers[] = {"Cancel", "Escape", "the close box"};
  for (const char* closer : closers) {
    HostSlots kept({"Rectangle1", "box1", "[Position]"});
    char* before[7];
    // Keeps the seven pointers as well as the texts: equal pointers show that no slot was
    // replaced, equal texts that none was overwritten in place.
    std::memcpy(before, kept.slot, sizeof before);
    WhileDriving([&] { Host().editAction(kGetPosition, kept.slot); }, [&] {
      HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
      SetItemText(dialog, 101, "Changed");
      SetItemText(dialog, 102, "changed");
      if (std::strcmp(closer, "Cancel") == 0) Click(dialog, 2);
      else if (std::strcmp(closer, "Escape") == 0) PressKey(GetDlgItem(dialog, 101), VK_ESCAPE);
      else CloseBox(dialog);
      WaitUntilGone(dialog);
    });
    Check(std::memcmp(before, kept.slot, sizeof before) == 0 && std::strcmp(kept.slot[0], "Rectangle1") == 0 &&
              std::strcmp(kept.slot[1], "box1") == 0 && std::strcmp(kept.slot[2], "[Position]") == 0,
          std::string(closer) + " writes nothing");
  }
}

// Scripts the host's chooser answers and checks both directions: what the dialog offers to the
// host and what it makes of the reply. Variable names lose one pair of brackets on the way out and
// gain one on the way back; object names pass unchanged.
void ParameterChooserScenario() {
  HostSlots slots({"Rectangle1", "box1", "[Position]"});
  TestHost& host = Host();
  WhileDriving([&] { host.editAction(kGetPosition, slots.slot); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    // Sets the next answer, clicks the button and returns a copy of the recorded calls. The inner
    // block gives the lock up before the click, so it is held only while the shared record is
    // touched.
    auto exchange = [&](int button, ChooserScript script) {
      {
        HostLock guard;
        host.chooser = script;
        host.chooserCalls.clear();
      }
      Click(dialog, button);
      // Waits at most 400 times 25 milliseconds, about 10 seconds, and sleeps without the lock. If
      // no call comes, the list stays empty and the size test in the caller's check fails.
      for (int i = 0; i < 400; ++i) {
        Sleep(25);
        HostLock guard;
        if (!host.chooserCalls.empty()) break;
      }
      WaitUntilIdle(dialog);  // the answer is in its box
      HostLock guard;
      return host.chooserCalls;
    };

    // Button 112 belongs to box 103, which shows "[Position]"; the host must see the bare name.
    auto calls = exchange(112, {true, "Answer", false});
    Check(calls.size() == 1 && calls[0].code == 14 && calls[0].offered == "Position" && calls[0].blockSize >= 256,
          "the variable chooser asks with code 14 for \"Position\" in a 256-byte block");
    Check(ItemText(dialog, 103) == "[Answer]", "its answer is shown in one pair of brackets");

    SetItemText(dialog, 102, "[[Nested]]");
    calls = exchange(111, {true, "Other", true});
    Check(calls.size() == 1 && calls[0].offered == "[Nested]", "doubled brackets lose only the outer pair");
    Check(ItemText(dialog, 102) == "[Other]", "an answer in a new block is read from that block");

    calls = exchange(120, {true, "Rect9", true});
    Check(calls.size() == 1 && calls[0].code == 8 && calls[0].offered == "Rectangle1",
          "the object chooser asks with code 8 for the box text unchanged");
    Check(ItemText(dialog, 101) == "Rect9", "the object answer replaces the text without brackets");

    // The object row's variable chooser also offers the text as it stands when it has no brackets
    // to remove.
    calls = exchange(110, {false, "Ignored", false});
    Check(calls.size() == 1 && calls[0].offered == "Rect9" && ItemText(dialog, 101) == "Rect9",
          "a refused chooser leaves the box unchanged");
    Click(dialog, 2);
    WaitUntilGone(dialog);
  });
  Check(std::strcmp(slots.slot[2], "[Position]") == 0, "Cancel after choosing keeps the slots");
}

namespace {

// The pair carries the wanted id in and the window found out. Returning FALSE ends the enumeration
// at the first match. EnumChildWindows also reaches nested windows, which GetDlgItem would not.
BOOL CALLBACK ComboWithId(HWND child, LPARAM search) {
  auto* wanted = reinterpret_cast<std::pair<int, HWND>*>(search);
  if (GetDlgCtrlID(child) != wanted->first) return TRUE;
  wanted->second = child;
  return FALSE;
}

// The texts of the file dialog's list of file types (its combo box cmb1, 0x470).
std::string FileTypes(HWND fileDialog) {
  std::pair<int, HWND> search{0x470, nullptr};
  EnumChildWindows(fileDialog, ComboWithId, reinterpret_cast<LPARAM>(&search));
  std::string types;
  // Without the combo box the result is empty and cannot equal an expected list, so the check
  // fails instead of the driver.
  if (search.second == nullptr) return types;
  const LRESULT count = SendMessageW(search.second, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // CB_GETLBTEXT is given no buffer size, so 128 characters must hold the longest entry and its
    // terminator.
    wchar_t item[128] = {};
    SendMessageW(search.second, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    types += Utf8(item) + "|";
  }
  return types;
}

// The current folder belongs to the whole process and a file dialog can change it, hence the
// comparison before and after browsing.
std::string CurrentFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  return Utf8(folder);
}

}  // namespace

void ParameterBrowseScenario() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its result with a backslash, so the file name is appended directly.
  const std::string model = Utf8(temp) + "W\xC3\xBCrfel Modell.obj";  // Würfel Modell.obj
  WriteBytes(model, "v 0 0 0\n");
  HostSlots slots({"Rectangle1", "crate", "[PubDir]model.obj", nullptr, "1"});
  const std::string folderBefore = CurrentFolder();
  WhileDriving([&] { Host().editAction(kLoadOBJ, slots.slot); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kLoadOBJ));
    Click(dialog, 142);
    HWND open = WaitForDialog("Open");
    Check(FileTypes(open) == "OBJ Models (*.obj)|All Files (*.*)|",
          "Browse on the OBJ field opens the system's open dialog for OBJ models and all files: " + FileTypes(open));
    ChooseFile("Open", model);
    // The file dialog closes before its answer reaches the field, so the text is waited for.
    Check(WaitUntil([&] { return ItemText(dialog, 103) == model; }), "the chosen file's path fills the field");

    Click(dialog, 143);
    open = WaitForDialog("Open");
    Check(FileTypes(open) == "MTL Materials (*.mtl)|All Files (*.*)|", "the MTL field offers MTL materials: " + FileTypes(open));
    Click(open, IDCANCEL);
    WaitUntilGone(open);
    Check(ItemText(dialog, 104).empty() && ItemText(dialog, 103) == model, "cancelling the file dialog leaves the field");
    Click(dialog, 1);
    WaitUntilGone(dialog);
  });
  Check(std::string(slots.slot[2]) == model && std::string(slots.slot[3]).empty(), "OK stores the browsed path as UTF-8");
  Check(CurrentFolder() == folderBefore, "browsing leaves the host's current folder");
  DeleteFileW(Wide(model).c_str());

  // Every kind of file the catalogue's fields name has its filter: one action per kind.
  struct Kind {
    // Fields count from 1: field 2 is opened with button 142 and shown in box 103.
    int actionId, field;
    const char* types;
  } const kinds[] = {
      {kLoadModel, 2, "glTF Models (*.gltf;*.glb)|All Files (*.*)|"},
      {kLoadSTL, 2, "STL Models (*.stl)|All Files (*.*)|"},
      {kLoadPLY, 2, "PLY Models (*.ply)|All Files (*.*)|"},
      {kLoadFBX, 2, "FBX Models (*.fbx)|All Files (*.*)|"},
      {kLoad3DS, 2, "3DS Models (*.3ds)|All Files (*.*)|"},
      {kLoadSVG, 2, "SVG Images (*.svg)|All Files (*.*)|"},
      {kSetTexture, 2, "Images (*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.webp)|All Files (*.*)|"},
      {kCreateSprite, 2, "Images (*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.webp)|All Files (*.*)|"},
      {kLoadHTML, 1, "HTML Files (*.html;*.htm)|All Files (*.*)|"},
      {kLoadScript, 1, "JavaScript Files (*.js)|All Files (*.*)|"},
  };
  // The file dialog is cancelled each time, so no such files need to exist.
  for (const Kind& kind : kinds) {
    HostSlots none({"Rectangle1"});
    WhileDriving([&] { Host().editAction(kind.actionId, none.slot); }, [&] {
      HWND dialog = WaitForDialog(CaptionOf(kind.actionId));
      Click(dialog, 140 + kind.field);
      HWND open = WaitForDialog("Open");
      const std::string types = FileTypes(open);
      Check(types == kind.types, Name(kind.actionId) + ": Browse offers " + types);
      Click(open, IDCANCEL);
      WaitUntilGone(open);
      Click(dialog, 2);
      WaitUntilGone(dialog);
    });
  }
}
