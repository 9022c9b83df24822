// veyra-host.exe: real windows, the process heap, and message boxes caught by a CBT hook
// (read and dismissed at once, so that a test never blocks on one).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host_system.h"

namespace hostsys {

namespace {

// Filled by BoxHook and emptied by TakeMessageBoxes. BoxHook runs on the thread that called
// StartUp, so that thread should do the taking too, as no lock guards the list.
std::vector<std::string> shownBoxes;

// Converts in two passes: the first asks for the size, the second fills the buffer. The length -1
// makes both count the terminating null, which the last resize cuts off: "abc" reports 4 units and
// ends as 3. A failed conversion leaves one null unit, which the same resize turns into an empty
// string.
std::wstring WideOf(const std::string& utf8) {
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::wstring wide(units > 0 ? static_cast<std::size_t>(units) : 1, L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), units);
  wide.resize(wide.size() - 1);
  return wide;
}

std::string Utf8Of(const wchar_t* wide) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.resize(utf8.size() - 1);
  return utf8;
}
HHOOK boxHook = nullptr;

LRESULT CALLBACK RectangleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Every standard dialog has the class #32770, so the class alone is not enough; the static control
// with id 0xFFFF, which holds a message box's text, tells the two apart. A longer class name is
// cut to 15 characters and still cannot equal the six compared here.
bool IsMessageBox(HWND window) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  return std::strcmp(className, "#32770") == 0 && GetDlgItem(window, 0xFFFF) != nullptr;
}

LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam) {
  // By the time of activation the box's controls exist, so its text can be read; at window
  // creation they would not.
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (IsMessageBox(window)) {
      char text[2048] = {};
      GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
      shownBoxes.emplace_back(text);
      // Posted, not sent, so that the hook returns and the activation completes before the box's
      // own message loop handles the OK and closes it.
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

char* AllocHostString(const std::string& text) {
  // The extra zeroed byte is the terminator, as memcpy copies only the text itself. The result is
  // null when the heap has no room, and the block must go back to this same heap, as
  // FreeHostString does.
  char* block = static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, text.size() + 1));
  if (block) std::memcpy(block, text.data(), text.size());
  return block;
}

void FreeHostString(char* block) {
  if (block) HeapFree(GetProcessHeap(), 0, block);
}

// Must run before CreateRectangleWindow, which names the class registered here. The hook covers
// the calling thread only, so message boxes of other threads are neither recorded nor dismissed.
void StartUp() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = RectangleProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VeyraHostRectangle";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  boxHook = SetWindowsHookExA(WH_CBT, BoxHook, nullptr, GetCurrentThreadId());
}

Window CreateRectangleWindow(const std::string& name, int width, int height) {
  RECT frame = {0, 0, width, height};
  // The requested size is that of the client area. The call widens the rectangle around it and
  // makes left and top negative, hence the subtractions below: with 8-pixel side borders, 800
  // becomes -8 to 808, a window width of 816.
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

// Posted to the browser's window in the rectangle, as the system posts a user's input to the
// window under the focus or the pointer.
bool SendKey(Window rectangle, bool down, int keyCode) {
  HWND parent = reinterpret_cast<HWND>(rectangle);
  // Takes the topmost child window; a rectangle without one has nothing to receive the key, and
  // the call reports false.
  HWND browser = GetWindow(parent, GW_CHILD);
  if (!browser) return false;
  const UINT scanCode = MapVirtualKeyW(static_cast<UINT>(keyCode), MAPVK_VK_TO_VSC);
  // Key 39 with scan code 0x4D gives 0x004D0001 when pressed and 0xC04D0001 when released: the
  // scan code starts at bit 16, and a release also sets the previous-state and transition bits.
  const LPARAM flags = down ? 1 : (1 | (1u << 30) | (1u << 31));  // repeat count 1; a release was down
  return PostMessageW(browser, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(keyCode),
                      flags | static_cast<LPARAM>(scanCode << 16)) != 0;
}

bool SendClick(Window rectangle, int x, int y) {
  HWND parent = reinterpret_cast<HWND>(rectangle);
  POINT point = {x, y};
  // Yields the parent itself when no eligible child lies under the point, and null when the point
  // is outside the parent; the check below rejects both.
  HWND browser = ChildWindowFromPointEx(parent, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
  if (!browser || browser == parent) return false;
  // Mouse messages carry coordinates relative to the window that receives them. For a child placed
  // at 10,20 in the rectangle, the point 160,120 becomes 150,100.
  MapWindowPoints(parent, browser, &point, 1);
  const LPARAM at = MAKELPARAM(point.x, point.y);
  return PostMessageW(browser, WM_LBUTTONDOWN, MK_LBUTTON, at) != 0 && PostMessageW(browser, WM_LBUTTONUP, 0, at) != 0;
}

// Handles what is queued for the calling thread's windows and returns once the queue is empty,
// without waiting for more.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Returns on new input or at the timeout, and removes nothing from the queue. Messages that an
// earlier peek already saw do not end the wait, so drain the queue with PumpMessages first.
void WaitForMessages(int timeoutMs) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(timeoutMs), QS_ALLINPUT);
}

std::vector<std::string> TakeMessageBoxes() {
  std::vector<std::string> texts;
  texts.swap(shownBoxes);
  return texts;
}

// Ignores the narrow argv, which is in the ANSI code page, and splits the wide command line
// instead, so that the arguments come out as UTF-8. If the split fails, the list is empty.
std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; wide && i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::string PublicationFolder(const std::string& scriptPath) {
  const std::wstring path = WideOf(scriptPath);
  // Asked with no buffer, the call returns the size including the terminator; when it succeeds, it
  // returns the length without it. That is why a length not below the buffer size below means the
  // path did not fit.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(needed + 1, L'\0');
  wchar_t* name = nullptr;
  const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), &name);
  if (length == 0 || length >= full.size() || !name) return ".\\";
  full.resize(static_cast<std::size_t>(name - full.data()));
  return Utf8Of(full.c_str());
}

bool ToAnsiCodePage(const std::string& utf8, std::string* ansi) {
  // Windows refuses the lost-character report used below for UTF-8, so this case must return
  // before that call.
  if (GetACP() == CP_UTF8) {
    *ansi = utf8;
    return true;
  }
  const std::wstring wide = WideOf(utf8);
  BOOL lost = FALSE;
  // Without best-fit mapping, a character the code page lacks sets lost instead of turning into a
  // similar letter. The caller's string is left untouched on failure.
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
  if (bytes <= 0 || lost) return false;
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, out.data(), bytes, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(bytes) - 1);
  *ansi = std::move(out);
  return true;
}

std::string NativeFilePath(const std::string& path) { return path; }

std::uint64_t NowMs() { return GetTickCount64(); }

// Under Wine the browser side may be a Linux program (the relay runtime), which opens the
// file by its Unix path; elsewhere no browser side writes one.
std::string CreatePageErrorFile() {
  using UnixName = char*(__cdecl*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  wchar_t folder[MAX_PATH + 1];
  wchar_t path[MAX_PATH];
  // Needs the export that Wine adds to kernel32; without it there is no log and the result is
  // empty. The unique number 0 makes GetTempFileNameW create the file, so a later failure has to
  // delete it.
  if (!unixName || !GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"vpe", 0, path)) return "";
  char* unixPath = unixName(path);
  if (!unixPath) {
    DeleteFileW(path);
    return "";
  }
  // Child processes inherit the environment as it is when they start, so this has to be set before
  // the browser side is launched.
  SetEnvironmentVariableW(L"VEYRA_PAGE_ERRORS", WideOf(unixPath).c_str());
  HeapFree(GetProcessHeap(), 0, unixPath);
  return Utf8Of(path);
}

}  // namespace hostsys
