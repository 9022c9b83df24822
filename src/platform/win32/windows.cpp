// Message boxes, the message pump and window queries.
#include <windows.h>
#include <commctrl.h>

#include "platform/platform.h"

namespace platform {

namespace {
UINT IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return MB_ICONERROR;
    case MessageIcon::Warning: return MB_ICONWARNING;
    case MessageIcon::Information: return MB_ICONINFORMATION;
  }
  // No icon bits: ShowMessage then shows a plain box with only the OK button.
  return 0;
}
}  // namespace

// Blocks until the box is closed, while its modal loop dispatches this thread's messages, so other
// window code can run meanwhile.
void ShowMessage(Window owner, const char* text, const char* title, MessageIcon icon) {
  MessageBoxA(reinterpret_cast<HWND>(owner), text, title, MB_OK | IconFlag(icon));
}

// Drains the calling thread's queue and returns when it is empty, without waiting. Dispatched
// handlers may re-enter the caller's code, so state read before this call has to be checked again.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void SleepMs(unsigned milliseconds) { Sleep(milliseconds); }

// The leading :: reaches the Win32 function; unqualified, the name would find this function
// instead.
bool IsWindow(Window window) { return ::IsWindow(reinterpret_cast<HWND>(window)) != FALSE; }

bool GetClientSize(Window window, int* width, int* height) {
  RECT client;
  // On failure the outputs are left untouched.
  if (!GetClientRect(reinterpret_cast<HWND>(window), &client)) return false;
  *width = client.right - client.left;
  *height = client.bottom - client.top;
  return true;
}

Window ActiveWindow() { return reinterpret_cast<Window>(GetActiveWindow()); }

bool RegisterCommonControls() {
  INITCOMMONCONTROLSEX controls;
  // The structure's size: two 4-byte fields.
  controls.dwSize = 8;
  controls.dwICC = ICC_STANDARD_CLASSES;
  return InitCommonControlsEx(&controls) != FALSE;
}

}  // namespace platform
