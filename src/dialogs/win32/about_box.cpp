// The About box: dialog resource 300 with the library's picture, white on black.
#include <windows.h>

#include "dialogs/dialogs.h"
#include "dialogs/resources/resource_ids.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"
#include "hostlink/host_context.h"

namespace dialogs {
namespace {

void InitialiseAbout(HWND box) {
  AboutBrush();
  HANDLE picture = LoadImageA(LibraryModule(), MAKEINTRESOURCEA(VEYRA_ABOUT_BITMAP), IMAGE_BITMAP,
                              0, 0, LR_DEFAULTCOLOR);
  if (picture != nullptr)
    SendDlgItemMessageA(box, VEYRA_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(picture));
  HICON icon = LoadIconA(LibraryModule(), MAKEINTRESOURCEA(VEYRA_PLUGIN_ICON));
  if (icon != nullptr) {
    SendMessageA(box, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageA(box, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  }
  CentreWindowOn(box, GetParent(box));
}

INT_PTR CALLBACK AboutProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitialiseAbout(box);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
      EndDialog(box, LOWORD(wParam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkColor(dc, RGB(0, 0, 0));
      SetBkMode(dc, TRANSPARENT);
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
  if (owner == nullptr) owner = reinterpret_cast<HWND>(hostlink::Host().mainWindow);
  return static_cast<std::int32_t>(DialogBoxParamA(dialogs::LibraryModule(),
                                                   MAKEINTRESOURCEA(VEYRA_ABOUT_DIALOG), owner,
                                                   dialogs::AboutProc, 0));
}

}  // namespace dialogs
