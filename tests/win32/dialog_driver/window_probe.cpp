#include "window_probe.h"

#include <atomic>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// Atomic because checks run on the driver thread as well as on the main thread.
std::atomic<int> failures{0};
std::string shotFolder;

// With steps of 25 ms this makes 800 polls; WaitUntil uses half of it. Only the sleeps are
// counted, so a slow condition makes the real wait longer.
constexpr DWORD kWaitMs = 20000;
constexpr DWORD kStepMs = 25;

struct Search {
  std::string caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  // #32770 is the window class of Windows dialogs. The visibility test skips a dialog that has
  // been created but not shown yet.
  if (std::string(cls) == "#32770" && IsWindowVisible(window) && TextOf(window) == search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  // Flushed per line so that the results so far are not lost if the process ends abruptly.
  std::fflush(stdout);
  if (!ok) ++failures;
}

int Failures() { return failures; }

void Abort(const std::string& why) {
  std::printf("FAIL %s\n", why.c_str());
  std::fflush(stdout);
  // Ends both threads at once; returning from the driver thread would leave the host thread inside
  // an open dialog.
  ExitProcess(1);
}

DWORD WINAPI RunDrive(void* drive) {
  (*static_cast<const std::function<void()>*>(drive))();
  return 0;
}

// The drive function must close whatever the host call opens, or the host call does not return.
// The thread gets a pointer to the caller's function object, which stays valid because the thread
// is joined before this returns.
void WhileDriving(const std::function<void()>& hostCall, const std::function<void()>& drive) {
  HANDLE driver = CreateThread(nullptr, 0, RunDrive, const_cast<std::function<void()>*>(&drive), 0, nullptr);
  if (driver == nullptr) Abort("no driver thread");
  hostCall();
  WaitForSingleObject(driver, INFINITE);
  CloseHandle(driver);
}

HWND WaitForDialog(const std::string& caption) {
  for (DWORD waited = 0; waited < kWaitMs; waited += kStepMs) {
    Search search{caption};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      WaitUntilIdle(search.found);
      RedrawWindow(search.found, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);  // what is left to paint, now
      return search.found;
    }
    Sleep(kStepMs);
  }
  Abort("no window \"" + caption + "\" appeared");
}

void WaitUntilGone(HWND window) {
  for (DWORD waited = 0; waited < kWaitMs; waited += kStepMs) {
    if (!IsWindow(window)) return;
    Sleep(kStepMs);
  }
  Abort("a window did not close: \"" + TextOf(window) + "\"");
}

void WaitUntilIdle(HWND window) {
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &ignored) && IsWindow(window))
    Abort("the thread of \"" + TextOf(window) + "\" never came back to its messages");
}

bool WaitForText(HWND window, const std::string& text) {
  return WaitUntil([&] { return TextOf(window) == text; });
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (DWORD waited = 0; waited < kWaitMs / 2; waited += kStepMs) {
    if (condition()) return true;
    Sleep(kStepMs);
  }
  // One last look after the final sleep, for a condition that came true during it.
  return condition();
}

std::wstring Wide(const std::string& utf8) {
  // UTF-8 needs at least as many bytes as UTF-16 needs units, so the byte count is room enough: é
  // takes 2 bytes and becomes 1 unit. The result is then cut to the converted length, 0 for an
  // empty text.
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  // Three bytes per unit is the upper bound: € is 1 unit and 3 bytes, and a surrogate pair is 2
  // units but only 4 bytes.
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                                           utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}

std::wstring WideTextOf(HWND window) {
  DWORD_PTR length = 0;
  // A timeout of 5 seconds instead of a plain send, so that a window that stopped responding gives
  // an empty text and does not hang the driver.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) return {};
  // One unit more for the NUL that WM_GETTEXT writes; the copied count leaves it out, so the final
  // resize drops it.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_NORMAL, 5000, &copied);
  text.resize(copied);
  return text;
}

std::string TextOf(HWND window) { return Utf8(WideTextOf(window)); }

std::string ItemText(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void Click(HWND dialog, int id) {
  // Posted, not sent: the command may open another modal dialog, and a send would not return until
  // that dialog closed, though this same thread has to answer it.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void PressKey(HWND window, UINT key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  // Bits 30 and 31 mark a key that was down and is being released; the low 1 is the repeat count.
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

void CloseBox(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void FocusControl(HWND dialog, int id) {
  // SendInput feeds the foreground window, so the dialog has to be in front before keys are typed.
  SetForegroundWindow(dialog);
  // TRUE says that the first parameter is a control handle. Unlike a bare SetFocus, this message
  // also lets the dialog keep its default button and text selection in step.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void SendAll(std::vector<INPUT>& inputs) {
  // Fewer events accepted than passed means that input was blocked, and the remaining steps would
  // then wait for keys that never arrive.
  if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
    Abort("SendInput refused the input");
  Sleep(150);
}

}  // namespace

void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(KeyInput(key, false));
  // Releases in reverse order, so Ctrl and F go Ctrl down, F down, F up, Ctrl up, and the modifier
  // is held for the whole stroke.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(KeyInput(*key, true));
  SendAll(inputs);
}

void TypeText(const std::string& utf8) {
  std::vector<INPUT> inputs;
  // Each UTF-16 unit is sent as its own press and release, a surrogate pair as two of them. The
  // virtual key stays 0, as KEYEVENTF_UNICODE requires.
  for (wchar_t unit : Wide(utf8))
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = unit;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  SendAll(inputs);
}

void ClickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs;
  for (DWORD button : {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen. Adding half the
    // width rounds up the scaled value: x = 960 on a width of 1920 gives 32768.
    input.mi.dx = (client.x * 65536 + width / 2) / width;
    input.mi.dy = (client.y * 65536 + height / 2) / height;
    // Each event carries the position again, so press and release land on the same point even if
    // the pointer is moved in between.
    input.mi.dwFlags = button | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    inputs.push_back(input);
  }
  SendAll(inputs);
}

SIZE MeasureText(HFONT font, const std::string& text, int wrapWidth, UINT format) {
  // A control that reports no font draws in the system font, so that one is measured.
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT bounds{0, 0, wrapWidth, 0};
  const std::wstring wide = Wide(text);
  // DT_CALCRECT only computes the rectangle and draws nothing. With wrapWidth 0 the text stays on
  // one line and the rectangle widens to fit; otherwise it breaks at words and grows downwards.
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &bounds,
            DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE) | format);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

int Scaled(int pixels) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(pixels, dpi, 96);
}

namespace {

bool IsOwnerDrawn(HWND child) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  return lstrcmpiA(cls, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
}

// What a control's frame and, for buttons, its box take from the room of its text.
SIZE TextRoom(HWND child) {
  RECT client{};
  GetClientRect(child, &client);
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  SIZE room{client.right, client.bottom};
  if (lstrcmpiA(cls, "Button") == 0) {
    const LONG type = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
    else room.cx -= 2 * GetSystemMetrics(SM_CXEDGE);
  }
  return room;
}

}  // namespace

std::string ClippedTexts(HWND dialog) {
  std::string clipped;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string text = TextOf(child);
    char cls[16] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (text.empty() || IsOwnerDrawn(child) || lstrcmpiA(cls, "Edit") == 0) continue;
    const SIZE room = TextRoom(child);
    const SIZE need = MeasureText(FontOf(child), text, text.find('\n') == std::string::npos ? 0 : room.cx);
    if (need.cx > room.cx || need.cy > room.cy)
      clipped += " \"" + text + "\" (" + std::to_string(need.cx) + "x" + std::to_string(need.cy) + " in " +
                 std::to_string(room.cx) + "x" + std::to_string(room.cy) + ")";
  }
  return clipped;
}

std::string OverlappingChildren(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) children.push_back(child);
  RECT client{};
  GetClientRect(dialog, &client);
  std::string found;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const RECT a = ChildRect(children[i]);
    RECT inside{};
    IntersectRect(&inside, &a, &client);
    if (!EqualRect(&inside, &a)) found += " \"" + TextOf(children[i]) + "\" leaves the client area;";
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const RECT b = ChildRect(children[j]);
      RECT both{};
      if (IntersectRect(&both, &a, &b))
        found += " \"" + TextOf(children[i]) + "\" and \"" + TextOf(children[j]) + "\";";
    }
  }
  return found;
}

RECT ChildRect(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  // Converts both corners from screen coordinates to the parent's client area, the system in which
  // the expected layouts are written.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool ChildRectIs(HWND child, int x, int y, int width, int height) {
  const RECT r = ChildRect(child);
  return r.left == x && r.top == y && r.right - r.left == width && r.bottom - r.top == height;
}

int FontWeight(HWND window) {
  auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  LOGFONTA description{};
  // 0 stands for a control without a font or one whose font cannot be read; callers that need a
  // real weight check for more than 0.
  if (font == nullptr || GetObjectA(font, sizeof description, &description) == 0) return 0;
  return description.lfWeight;
}

std::string StaticTexts(HWND dialog) {
  std::string joined;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[32] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0) joined += TextOf(child) + "|";
  }
  return joined;
}

void SetShotFolder(const std::string& folder) { shotFolder = folder; }

namespace {

// A blinking caret would show in some shots and not in others, so it is hidden for them. A caret
// belongs to its window's thread: a hook of that thread hides or shows it there when the window
// is sent kCaretMessage (wParam 1 hides).
UINT CaretMessage() {
  static const UINT message = RegisterWindowMessageA("veyra-dialog-driver-caret");
  return message;
}

LRESULT CALLBACK OnCallWindow(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == CaretMessage()) {
    if (call->wParam != 0) {
      HideCaret(nullptr);
    } else {
      ShowCaret(nullptr);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ShowCaretOf(HWND window, bool shown) {
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, OnCallWindow, nullptr, GetWindowThreadProcessId(window, nullptr));
  if (hook == nullptr) return;
  SendMessageA(window, CaretMessage(), shown ? 0 : 1, 0);
  UnhookWindowsHookEx(hook);
}

}  // namespace

void Pose(HWND window, const std::string& name) {
  if (shotFolder.empty()) return;
  ShowCaretOf(window, false);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(300);
  RECT r{};
  GetWindowRect(window, &r);
  const std::string ready = shotFolder + "\\" + name + ".ready";
  const std::string done = shotFolder + "\\" + name + ".done";
  if (FILE* file = std::fopen((ready + ".part").c_str(), "w")) {
    std::fprintf(file, "%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    std::fclose(file);
    MoveFileA((ready + ".part").c_str(), ready.c_str());
  }
  for (DWORD waited = 0; waited < kWaitMs && !FileExists(done); waited += kStepMs) Sleep(kStepMs);
  ShowCaretOf(window, true);
}
