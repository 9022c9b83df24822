#include "input_window.h"

#include "relay_link.h"

namespace relay_client {
namespace {

constexpr wchar_t kClassName[] = L"VeyraRelayBrowser";

const std::string& PageOf(HWND window) {
  return *reinterpret_cast<const std::string*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void SendInput(HWND window, const char* kind, WPARAM keyCode, LPARAM point) {
  const int x = static_cast<short>(LOWORD(point)), y = static_cast<short>(HIWORD(point));
  Send({"input", PageOf(window), kind, std::to_string(keyCode), std::to_string(x), std::to_string(y)});
}

LRESULT CALLBACK InputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: SendInput(window, "keydown", wParam, 0); return 0;
    case WM_KEYUP: SendInput(window, "keyup", wParam, 0); return 0;
    case WM_LBUTTONDOWN: SendInput(window, "buttondown", 0, lParam); return 0;
    case WM_LBUTTONUP: SendInput(window, "buttonup", 0, lParam); return 0;
    case WM_NCDESTROY: delete reinterpret_cast<std::string*>(GetWindowLongPtrW(window, GWLP_USERDATA)); break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateInputWindow(HWND parent, const RECT& bounds, const std::string& pageId) {
  static const ATOM registered = [] {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = InputProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassW(&windowClass);
  }();
  if (!registered) return nullptr;
  HWND window = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new std::string(pageId)));
  return window;
}

void DestroyInputWindow(HWND window) {
  if (window && IsWindow(window)) DestroyWindow(window);
}

}  // namespace relay_client
