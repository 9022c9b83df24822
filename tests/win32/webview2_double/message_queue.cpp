/*
 * Runs closures later, on the thread that made the first post. Post moves the closure to the heap
 * and sends its address as the lParam of a window message; QueueProc takes the address back, runs
 * the closure and frees it. The window is made on first use and kept in a static, so later posts
 * reach that same thread.
 */
#include "message_queue.h"

#include <windows.h>

#include <memory>

#include "double_log.h"

namespace webview2_double {
namespace {

constexpr UINT kRunWork = WM_APP + 1;
constexpr wchar_t kClassName[] = L"WebView2DoubleQueue";

LRESULT CALLBACK QueueProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunWork) return DefWindowProcW(window, message, wParam, lParam);
  // Ownership passes to this pointer before the call, so the closure is freed even if it throws.
  std::unique_ptr<std::function<void()>> work(reinterpret_cast<std::function<void()>*>(lParam));
  (*work)();
  return 0;
}

// Finds the module by an address inside it, because GetModuleHandle(nullptr) would name the
// program and not a DLL.
HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&QueueProc), &module);
  return module;
}

HWND QueueWindow() {
  static HWND window = nullptr;
  static DWORD owner = 0;
  if (window) {
    if (GetCurrentThreadId() != owner) Log("error: called from another thread than the first call");
    return window;
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &QueueProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
  owner = GetCurrentThreadId();
  if (!window) Log("error: no queue window");
  return window;
}

}  // namespace

void Post(std::function<void()> work) {
  auto* posted = new std::function<void()>(std::move(work));
  // A message that was not queued never reaches QueueProc, so the closure is freed here.
  if (!PostMessageW(QueueWindow(), kRunWork, 0, reinterpret_cast<LPARAM>(posted))) {
    Log("error: PostMessage failed");
    delete posted;
  }
}

}  // namespace webview2_double
