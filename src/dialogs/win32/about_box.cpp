// The About box: dialog resource 300 with the library's picture, white on black.
#include <windows.h>

#include <algorithm>

#include "dialogs/dialogs.h"
#include "dialogs/resources/resource_ids.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"
#include "dialogs/win32/wide_text.h"
#include "hostlink/host_context.h"

namespace dialogs {
namespace {

bool IsTextLabel(HWND child) {
  wchar_t className[16] = {};
  GetClassNameW(child, className, 16);
  return lstrcmpiW(className, L"Static") == 0 &&
         (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER;
}

// The widest single line a text label of the box needs beyond its control's width.
int WidthMissing(HWND box) {
  int missing = 0;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsTextLabel(child)) continue;
    const RECT r = ChildRect(child);
    const int need = MeasureText(FontOf(child), WindowTextW(child)).cx;
    missing = std::max(missing, need - static_cast<int>(r.right - r.left));
  }
  return missing;
}

// Keeps each text on its one line: when a label's font needs more than the template's
// width, the box and its text labels widen by that much and the rest moves to stay centred.
void FitLabelWidths(HWND box) {
  const int missing = WidthMissing(box);
  if (missing <= 0) return;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT r = ChildRect(child);
    if (IsTextLabel(child))
      SetWindowPos(child, nullptr, 0, 0, r.right - r.left + missing, r.bottom - r.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
      SetWindowPos(child, nullptr, r.left + missing / 2, r.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT own{};
  GetWindowRect(box, &own);
  SetWindowPos(box, nullptr, 0, 0, own.right - own.left + missing, own.bottom - own.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitialiseAbout(HWND box) {
  AboutBrush();
  HANDLE picture = LoadImageW(LibraryModule(), MAKEINTRESOURCEW(VEYRA_ABOUT_BITMAP), IMAGE_BITMAP,
                              0, 0, LR_DEFAULTCOLOR);
  if (picture != nullptr)
    SendDlgItemMessageW(box, VEYRA_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(picture));
  HICON icon = LoadIconW(LibraryModule(), MAKEINTRESOURCEW(VEYRA_PLUGIN_ICON));
  if (icon != nullptr) {
    SendMessageW(box, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(box, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  }
  FitLabelWidths(box);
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
