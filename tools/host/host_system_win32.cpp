// veyra-host.exe: real windows, the process heap, and message boxes caught by a CBT hook
// (read and dismissed at once, so that a test never blocks on one).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "host_system.h"

namespace hostsys {

namespace {

// Filled by BoxHook on the thread that called StartUp and emptied by TakeMessageBoxes. No lock
// guards it, so both must stay on that thread.
std::vector<std::string> shownBoxes;
HHOOK boxHook = nullptr;

LRESULT CALLBACK RectangleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// The class name is shared by ordinary dialogs, so the control that BoxHook reads the text from
// must exist too.
bool IsMessageBox(HWND window) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  return std::strcmp(className, "#32770") == 0 && GetDlgItem(window, 0xFFFF) != nullptr;
}

LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam) {
  // At window creation the box has no controls yet; by activation its text can be read.
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (IsMessageBox(window)) {
      char text[2048] = {};
      GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
      shownBoxes.emplace_back(text);
      // Posted, not sent, so the box handles it in its own message loop after the hook has
      // returned.
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
  }
  // A nonzero result would keep the window from being activated, so the chain's own answer is
  // passed on.
  return CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

char* AllocHostString(const std::string& text) {
  // Every module in the process gets the same heap from GetProcessHeap, so one may free what
  // another allocated, whichever C runtime each uses.
  char* block = static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, text.size() + 1));
  if (block) std::memcpy(block, text.data(), text.size());
  return block;
}

void FreeHostString(char* block) {
  if (block) HeapFree(GetProcessHeap(), 0, block);
}

void StartUp() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = RectangleProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VeyraHostRectangle";
  // A window class takes a system colour as its index plus one, so that index 0 is not mistaken
  // for no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  // The hook covers this thread only; a box shown on another thread is not caught.
  boxHook = SetWindowsHookExA(WH_CBT, BoxHook, nullptr, GetCurrentThreadId());
}

Window CreateRectangleWindow(const std::string& name, int width, int height) {
  // `width` and `height` are the client area. The adjusted frame gets a negative left and top,
  // hence the subtractions: edges at -8 and 808 make 816.
  RECT frame = {0, 0, width, height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowExA(0, "VeyraHostRectangle", name.c_str(), WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  return reinterpret_cast<Window>(window);
}

// WebView2 scenes give their console to their own DevTools, not to the host.
void ShowPageConsole() {
  std::fprintf(stderr, "veyra-host: --console shows the page console of the Linux plug-in only\n");
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void WaitForMessages(int timeoutMs) {
  // Input that an earlier peek has already seen does not end the wait, so drain the queue with
  // PumpMessages first. A timeout of -1 becomes INFINITE.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(timeoutMs), QS_ALLINPUT);
}

std::vector<std::string> TakeMessageBoxes() {
  std::vector<std::string> texts;
  // The swap hands the texts over and leaves the list empty for the next call.
  texts.swap(shownBoxes);
  return texts;
}

std::string PublicationFolder(const std::string& scriptPath) {
  char full[MAX_PATH] = {};
  char* name = nullptr;
  // `name` points at the file part inside `full`, so ending the string there keeps the folder and
  // its backslash. A path without a file part gives the current folder.
  if (!GetFullPathNameA(scriptPath.c_str(), MAX_PATH, full, &name) || !name) return ".\\";
  *name = '\0';
  return full;
}

std::string NativeFilePath(const std::string& path) { return path; }

std::uint64_t NowMs() { return GetTickCount64(); }

}  // namespace hostsys
