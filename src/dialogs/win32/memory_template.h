// Modal dialogs over an empty in-memory template whose controls are created at run time.
#pragma once

#include <windows.h>

#include "dialogs/layout_scale.h"

namespace dialogs {

constexpr DWORD kFixedDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A template with this style, no controls, at (0, 0), of this size in dialog units, without
// menu, class or title; run modally with the library's module handle.
INT_PTR RunMemoryDialog(DWORD style, short widthDu, short heightDu, HWND owner, DLGPROC proc,
                        LPARAM param);

HINSTANCE LibraryModule();

// The scale of the screen: its pixels per inch.
LayoutScale ScreenScale();

// Moves the window so that it is centred on the reference window's rectangle, or on the
// desktop's when the reference is null; size and z-order unchanged.
void CentreWindowOn(HWND window, HWND reference);

// The child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);

}  // namespace dialogs
