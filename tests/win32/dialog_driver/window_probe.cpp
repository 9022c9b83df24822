#include "window_probe.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> failures{0};
std::string shotFolder;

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
  std::fflush(stdout);
  if (!ok) ++failures;
}

int Failures() { return failures; }

void Abort(const std::string& why) {
  std::printf("FAIL %s\n", why.c_str());
  std::fflush(stdout);
  ExitProcess(1);
}

DWORD WINAPI RunDrive(void* drive) {
  (*static_cast<const std::function<void()>*>(drive))();
  return 0;
}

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
      Sleep(100);  // let it finish painting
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

bool WaitForText(HWND window, const std::string& text) {
  for (DWORD waited = 0; waited < kWaitMs / 2; waited += kStepMs) {
    if (TextOf(window) == text) return true;
    Sleep(kStepMs);
  }
  return false;
}

std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) return {};
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_NORMAL, 5000, &copied);
  text.resize(copied);
  return text;
}

std::string ItemText(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void PressKey(HWND window, UINT key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

void CloseBox(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

RECT ChildRect(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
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

void Pose(HWND window, const std::string& name) {
  if (shotFolder.empty()) return;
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
}
