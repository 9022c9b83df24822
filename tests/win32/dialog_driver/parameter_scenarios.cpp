// The parameter dialog through _nbEditAction: size, controls, fonts, write-back, choosers.
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"
#include "ids_without_action.h"
#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

using namespace catalogue::ids;

std::string CaptionOf(int actionId) {
  return std::string("Veyra - ") + catalogue::DisplayNameOf(actionId);
}

std::string Name(int actionId) { return catalogue::FindAction(actionId)->name; }

void OpenForRectangle1(int actionId) {
  HostSlots slots({"Rectangle1"});
  Host().editAction(actionId, slots.slot);
}

// The help box as tall as the help text needs in the box's own font, never shorter than 65.
int CheckHelpBoxFits(HWND dialog, const std::string& action, int actionId) {
  HWND help = GetDlgItem(dialog, 130);
  const RECT box = ChildRect(help);
  const int width = box.right - box.left, height = box.bottom - box.top;
  const int text = MeasureText(FontOf(help), catalogue::HelpTextOf(actionId), width - 55).cy;
  Check(text + 37 <= height && (height == 65 || height == text + 37),
        action + ": the help text (" + std::to_string(text) + " pixels) fits the help box (" +
            std::to_string(height) + ")");
  return height;
}

// Every label, the footer and the buttons show their whole text in their own font.
void CheckLabelsFit(HWND dialog, const std::string& action) {
  std::string clipped;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string text = TextOf(child);
    if (text.empty() || GetDlgCtrlID(child) == 130) continue;
    const RECT r = ChildRect(child);
    const SIZE need = MeasureText(FontOf(child), text, text.find('\n') == std::string::npos ? 0 : r.right - r.left);
    if (need.cx > r.right - r.left || need.cy > r.bottom - r.top) clipped += " \"" + text + "\"";
  }
  Check(clipped.empty(), action + ": every label fits its control" + clipped);
}

void DriveGeometry(int actionId, bool pose) {
  const catalogue::Fields fields = catalogue::FieldsOf(actionId);
  const int n = fields.count;
  const std::string action = Name(actionId);
  HWND dialog = WaitForDialog(CaptionOf(actionId));
  const int helpHeight = CheckHelpBoxFits(dialog, action, actionId);
  const int grown = helpHeight - 65;
  CheckLabelsFit(dialog, action);
  RECT window{};
  GetWindowRect(dialog, &window);
  const int h = 78 + 58 * n;
  Check(window.right - window.left == 420, action + ": window is 420 pixels wide");
  Check(window.bottom - window.top ==
            h + 125 + grown + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME),
        action + ": window height is H + 125 + caption + 2 dialog frames, and what the help box grew");
  bool idsPresent = GetDlgItem(dialog, 101) && GetDlgItem(dialog, 110) && GetDlgItem(dialog, 120) &&
                    GetDlgItem(dialog, 130) && GetDlgItem(dialog, 1) && GetDlgItem(dialog, 2);
  for (int k = 1; k <= n; ++k) idsPresent = idsPresent && GetDlgItem(dialog, 101 + k) && GetDlgItem(dialog, 110 + k);
  Check(idsPresent, action + ": boxes 101.." + std::to_string(101 + n) + ", buttons 110.." +
                        std::to_string(110 + n) + ", 120, help 130, OK and Cancel exist");
  Check(!GetDlgItem(dialog, 102 + n) && !GetDlgItem(dialog, 111 + n), action + ": no box or button beyond the fields");
  bool boxesPlaced = ChildRectIs(GetDlgItem(dialog, 101), 15, 35, 322, 24);
  bool defaultsShown = ItemText(dialog, 101) == "Rectangle1";
  for (int k = 1; k <= n; ++k) {
    boxesPlaced = boxesPlaced && ChildRectIs(GetDlgItem(dialog, 101 + k), 15, 73 + 58 * (k - 1) + 20, 322, 24) &&
                  ChildRectIs(GetDlgItem(dialog, 110 + k), 340, 73 + 58 * (k - 1) + 20, 28, 26);
    defaultsShown = defaultsShown && ItemText(dialog, 101 + k) == fields.fields[k - 1].defaultText;
  }
  Check(boxesPlaced, action + ": rows at y = 73 + 58 (k - 1)");
  Check(defaultsShown, action + ": boxes hold the defaults of the null slots");
  Check(ChildRectIs(GetDlgItem(dialog, 130), 15, h, 390, helpHeight) &&
            ChildRectIs(GetDlgItem(dialog, 1), 245, h + grown + 80, 75, 26) &&
            ChildRectIs(GetDlgItem(dialog, 2), 330, h + grown + 80, 75, 26),
        action + ": help box at H, OK and Cancel 15 pixels below it");
  Check((GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON, action + ": OK is the default button");
  Check((GetWindowLongA(GetDlgItem(dialog, 130), GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW, action + ": help box is owner-drawn");
  HDC dc = GetDC(GetDlgItem(dialog, 130));
  const COLORREF paper = GetPixel(dc, 390 - 4, helpHeight - 3);
  const COLORREF badge = GetPixel(dc, 13, 32);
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
    const int h = MeasureText(font, catalogue::HelpTextOf(id), 390 - 55).cy;
    if (h > height) tallest = id, height = h;
  }
  return tallest;
}

}  // namespace

void ParameterGeometryScenario() {
  HFONT helpFont = nullptr;
  for (int actionId : {kDelete, kCreateBox, kOrbit})
    WhileDriving([&] { OpenForRectangle1(actionId); }, [&] {
      helpFont = FontOf(GetDlgItem(WaitForDialog(CaptionOf(actionId)), 130));
      DriveGeometry(actionId, true);
    });
  const int tallest = TallestHelpText(helpFont);  // the dialog font outlives the dialog
  WhileDriving([&] { OpenForRectangle1(tallest); }, [&] { DriveGeometry(tallest, false); });
}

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
    boldFont = reinterpret_cast<HGDIOBJ>(SendMessageA(GetWindow(dialog, GW_CHILD), WM_GETFONT, 0, 0));
    Click(dialog, 2);
    WaitUntilGone(dialog);
  });
  Check(GetObjectType(normalFont) == OBJ_FONT && GetObjectType(boldFont) == OBJ_FONT,
        "the dialog fonts outlive the dialog");
  FreeLibrary(Host().plugin);
  Check(GetObjectType(normalFont) == 0 && GetObjectType(boldFont) == 0, "unloading the library deletes them");
}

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
  Check(std::strcmp(hidden.slot[2], "tab\there") == 0, "an untouched OK keeps the value that was not shown");

  // UTF-8 is shown as its characters; typed characters reach the slot as UTF-8; text that is
  // not UTF-8 (code page 1252) is not shown and kept by an untouched OK.
  const std::string unicode = "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xD0\x96 \xE2\x82\xAC";  // Café 日本 Ж €
  const std::string typed = "\xD0\x96\xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC Caf\xC3\xA9";   // Ж€ 日本 Café
  HostSlots unicodeSlots({"Rectangle1", unicode.c_str(), "caf\xE9"});
  WhileDriving([&] { Host().editAction(kGetPosition, unicodeSlots.slot); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    Check(WideTextOf(GetDlgItem(dialog, 102)) == L"Caf\u00e9 \u65e5\u672c \u0416 \u20ac",
          "a UTF-8 slot is shown as its characters");
    Check(ItemText(dialog, 103) == catalogue::FieldsOf(kGetPosition).fields[1].defaultText,
          "a slot that is not UTF-8 shows the default");
    FocusControl(dialog, 101);  // selects the box's text, as Tab would
    TypeText(typed);
    Check(WaitUntil([&] { return ItemText(dialog, 101) == typed; }), "characters typed as key presses are shown");
    PressChord({VK_RETURN});
    WaitUntilGone(dialog);
  });
  Check(std::string(unicodeSlots.slot[0]) == typed && std::string(unicodeSlots.slot[1]) == unicode &&
            std::string(unicodeSlots.slot[2]) == "caf\xE9",
        "Enter stores the typed text and the shown UTF-8 as UTF-8 and keeps the hidden text");

  // An id outside the catalogue: the Rectangle Object row alone, under the fallback caption.
  const std::vector<int> free = FreeIds();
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

void ParameterChooserScenario() {
  HostSlots slots({"Rectangle1", "box1", "[Position]"});
  TestHost& host = Host();
  WhileDriving([&] { host.editAction(kGetPosition, slots.slot); }, [&] {
    HWND dialog = WaitForDialog(CaptionOf(kGetPosition));
    auto exchange = [&](int button, ChooserScript script) {
      {
        HostLock guard;
        host.chooser = script;
        host.chooserCalls.clear();
      }
      Click(dialog, button);
      for (int i = 0; i < 400; ++i) {
        Sleep(25);
        HostLock guard;
        if (!host.chooserCalls.empty()) break;
      }
      Sleep(100);
      HostLock guard;
      return host.chooserCalls;
    };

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

    calls = exchange(110, {false, "Ignored", false});
    Check(calls.size() == 1 && calls[0].offered == "Rect9" && ItemText(dialog, 101) == "Rect9",
          "a refused chooser leaves the box unchanged");
    Click(dialog, 2);
    WaitUntilGone(dialog);
  });
  Check(std::strcmp(slots.slot[2], "[Position]") == 0, "Cancel after choosing keeps the slots");
}
