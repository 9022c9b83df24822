// The About box through _nbAbout: the resource, its picture and icon, the owner, the end codes.
#include <string>

#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

namespace {

constexpr const char* kCaption = "About Veyra Plugin";

// Runs while the box is open and reads everything from the live window, so it must finish before
// the box is closed.
void CheckLook(HWND box) {
  auto picture = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(box, 3001, STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP bits{};
  // The handle is tested before GetObject fills `bits`; the size is read only when both succeed.
  Check(picture != nullptr && GetObjectA(picture, sizeof bits, &bits) != 0 && bits.bmWidth == 180 &&
            bits.bmHeight == 180,
        "control 3001 shows bitmap 400 of 180 x 180");
  Check(SendMessageA(box, WM_GETICON, ICON_BIG, 0) != 0 && SendMessageA(box, WM_GETICON, ICON_SMALL, 0) != 0,
        "icon 101 is the big and the small window icon");
  Check(ItemText(box, 3002) == "Veyra Plugin v2.1" && ItemText(box, 3003) == "3D Graphics and Rendering Engine" &&
            ItemText(box, 3004) == "Scene | Objects | Animation | Models | Physics | STL | FBX | PLY | SVG | 3DS",
        "title, description and feature list come from dialog resource 300");
  Check(StaticTexts(box).find("Veyra project") != std::string::npos, "credit and publisher lines name the Veyra project");
  Check(GetParent(box) == Host().mainWindow, "with no active window the host's main window owns the box");
  RECT owner{}, own{};
  GetWindowRect(Host().mainWindow, &owner);
  GetWindowRect(box, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  // Both rectangles are in screen coordinates. With an owner 800 wide at left 100 and a box 400
  // wide, left must be 100 + (800 - 400) / 2 = 300; the match is exact, so the rounding of an odd
  // difference counts too.
  Check(own.left == owner.left + (owner.right - owner.left - width) / 2 &&
            own.top == owner.top + (owner.bottom - owner.top - height) / 2,
        "the box is centred on its owner");
  // Every text fits its control on one line; nothing overlaps the next.
  std::string clipped;
  int previousBottom = 0;
  bool overlaps = false;
  // The walk follows the z-order and compares each control with the one before it, so it relies on
  // the controls being ordered from top to bottom. Touching edges pass: a top equal to the
  // previous bottom is no overlap.
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT r = ChildRect(child);
    overlaps = overlaps || r.top < previousBottom;
    previousBottom = r.bottom;
    const std::string text = TextOf(child);
    // The overlap test above has already counted this control; only the text measurement is
    // skipped, for controls without text and for the picture.
    if (text.empty() || GetDlgCtrlID(child) == 3001) continue;
    const SIZE need = MeasureText(FontOf(child), text);
    if (need.cx > r.right - r.left || need.cy > r.bottom - r.top) clipped += " \"" + text + "\"";
  }
  Check(clipped.empty(), "every text of the About box fits its control on one line" + clipped);
  Check(!overlaps, "no control of the About box overlaps the one above it");
  RECT client{};
  GetClientRect(box, &client);
  Check(ChildRect(GetDlgItem(box, IDOK)).bottom < client.bottom, "OK is inside the box");
  HDC dc = GetDC(box);
  const COLORREF background = GetPixel(dc, 3, 3);
  ReleaseDC(box, dc);
  Check(background == RGB(0, 0, 0), "the background is black");
}

// Opens the box once and closes it in the named way; a name other than OK, Enter or Escape uses
// the close box. The look is checked on the OK run alone.
int AboutClosedBy(const char* how) {
  // Differs from the codes 1 and 2 the scenario expects, so a result that was never set fails the
  // check.
  int result = -100;
  WhileDriving([&] { result = Host().about(); }, [&] {
    HWND box = WaitForDialog(kCaption);
    if (std::string(how) == "OK") {
      CheckLook(box);
      Pose(box, "about-box");
      Click(box, IDOK);
    } else if (std::string(how) == "Enter") {
      PressKey(GetDlgItem(box, IDOK), VK_RETURN);
    } else if (std::string(how) == "Escape") {
      PressKey(GetDlgItem(box, IDOK), VK_ESCAPE);
    } else {
      CloseBox(box);
    }
    WaitUntilGone(box);
  });
  return result;
}

}  // namespace

void AboutScenario() {
  // The codes are those of the standard buttons: IDOK is 1, and IDCANCEL, which Escape and the
  // close box stand for, is 2.
  Check(AboutClosedBy("OK") == 1, "_nbAbout returns 1 after OK");
  Check(AboutClosedBy("Enter") == 1, "_nbAbout returns 1 after Enter");
  Check(AboutClosedBy("Escape") == 2, "_nbAbout returns 2 after Escape");
  Check(AboutClosedBy("close box") == 2, "_nbAbout returns 2 after the close box");
}
