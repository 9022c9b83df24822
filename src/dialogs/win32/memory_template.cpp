/*
 * Runs modal dialogs from a template built on the stack, and offers the scaling and placing
 * helpers their procedures use. The module handle comes from the host context, so the library's
 * entry point must have stored it before a dialog opens.
 */
#include "dialogs/win32/memory_template.h"

#include "dialogs/window_geometry.h"
#include "hostlink/host_context.h"

namespace dialogs {
namespace {

// DLGTEMPLATE followed by the empty menu, class and title words.
struct alignas(4) EmptyTemplate {
  DLGTEMPLATE header;
  WORD menu;
  WORD windowClass;
  WORD title;
};

}  // namespace

HINSTANCE LibraryModule() { return static_cast<HINSTANCE>(hostlink::Host().module); }

LayoutScale ScreenScale() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return {dpi};
}

INT_PTR RunMemoryDialog(DWORD style, short widthDu, short heightDu, HWND owner, DLGPROC proc,
                        LPARAM param) {
  // Zeroing sets the control count to 0 and the three trailing words to "none". The style must not
  // contain DS_SETFONT, which would make the system read font data after the title.
  EmptyTemplate dialog{};
  dialog.header.style = style;
  dialog.header.cx = widthDu;
  dialog.header.cy = heightDu;
  return DialogBoxIndirectParamW(LibraryModule(), &dialog.header, owner, proc, param);
}

void CentreWindowOn(HWND window, HWND reference) {
  RECT area{};
  GetWindowRect(reference != nullptr ? reference : GetDesktopWindow(), &area);
  RECT own{};
  GetWindowRect(window, &own);
  // With a reference from 100 to 900 and a window 200 wide, the left edge becomes 100 + (800 -
  // 200) / 2 = 400.
  const ScreenPoint origin = CentredOrigin({area.left, area.top, area.right, area.bottom},
                                           own.right - own.left, own.bottom - own.top);
  SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ChildRect(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  // The rectangle is converted as two points, its top left and bottom right corners.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace dialogs
