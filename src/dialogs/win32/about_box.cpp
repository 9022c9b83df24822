// The About box: dialog resource 300 with the library's picture, white on black.
#include <windows.h>

#include "dialogs/dialogs.h"
#include "dialogs/resources/resource_ids.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"
#include "dialogs/win32/wide_text.h"
#include "hostlink/host_context.h"

namespace dialogs {
namespace {

// Makes a centred label as tall as its wrapped text; the controls below it and the box move
// down by what it grew.
void FitLabelHeight(HWND box, int id) {
  HWND label = GetDlgItem(box, id);
  if (label == nullptr) return;
  const RECT bounds = ChildRect(label);
  const int width = bounds.right - bounds.left;
  // Measured with the label's own font and current width, so only the height can change. Zero or
  // less means the text already fits.
  const int grown = MeasureText(FontOf(label), WindowTextW(label), width, DT_CENTER).cy -
                    (bounds.bottom - bounds.top);
  if (grown <= 0) return;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Positions are compared with the label's old bottom edge, taken before anything moved. If the
    // label grows by 12, a button below it at 200 goes to 212, while controls beside or above it
    // stay.
    const RECT r = ChildRect(child);
    if (child == label)
      SetWindowPos(child, nullptr, 0, 0, width, r.bottom - r.top + grown,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (r.top >= bounds.bottom)
      SetWindowPos(child, nullptr, r.left, r.top + grown, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // This is the outer rectangle, so adding the growth enlarges the client area by the same amount
  // and the lowest controls keep their margin.
  RECT own{};
  GetWindowRect(box, &own);
  SetWindowPos(box, nullptr, 0, 0, own.right - own.left, own.bottom - own.top + grown,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitialiseAbout(HWND box) {
  AboutBrush();
  // Width and height 0 without LR_DEFAULTSIZE load the bitmap at its own size.
  HANDLE picture = LoadImageW(LibraryModule(), MAKEINTRESOURCEW(VEYRA_ABOUT_BITMAP), IMAGE_BITMAP,
                              0, 0, LR_DEFAULTCOLOR);
  if (picture != nullptr)
    SendDlgItemMessageW(box, VEYRA_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(picture));
  // LoadIconW returns a shared icon, which must not be destroyed, so no handle is kept for
  // cleanup.
  HICON icon = LoadIconW(LibraryModule(), MAKEINTRESOURCEW(VEYRA_PLUGIN_ICON));
  if (icon != nullptr) {
    SendMessageW(box, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(box, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  }
  // Must come before the centring, which would otherwise use the height from before the label
  // grew.
  FitLabelHeight(box, VEYRA_ABOUT_FEATURES);
  CentreWindowOn(box, GetParent(box));
}

INT_PTR CALLBACK AboutProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitialiseAbout(box);
      return TRUE;
    case WM_COMMAND:
      // Enter and Esc reach a dialog as IDOK and IDCANCEL, so both keys end the box, and the code
      // becomes the return value of ShowAboutBox.
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
      EndDialog(box, LOWORD(wParam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkColor(dc, RGB(0, 0, 0));
      SetBkMode(dc, TRANSPARENT);
      // The colour messages are an exception among dialog messages: the brush is returned directly
      // as the procedure's result.
      return reinterpret_cast<INT_PTR>(AboutBrush());
    }
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(AboutBrush());
    default:
      return FALSE;
  }
}

}  // namespace

std::int32_t ShowAboutBox() {
  HWND owner = GetActiveWindow();
  // GetActiveWindow only sees windows of the calling thread, so the host's main window is the
  // fallback owner.
  if (owner == nullptr) owner = reinterpret_cast<HWND>(hostlink::Host().mainWindow);
  return static_cast<std::int32_t>(DialogBoxParamW(dialogs::LibraryModule(),
                                                   MAKEINTRESOURCEW(VEYRA_ABOUT_DIALOG), owner,
                                                   dialogs::AboutProc, 0));
}

}  // namespace dialogs
