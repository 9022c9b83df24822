// Drives the browser door over whatever WebView2Loader.dll sits beside it, pumping the Win32
// message queue between steps, and prints what arrives, one line per event, for a test to check.
// Argument: the script text to execute (default "1+1").
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <utf8.h>

#include "browser/browser.h"

namespace {

std::string Utf8(const std::u16string& text) {
  std::string out;
  utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Each line is flushed at once, since stdout to a pipe is buffered in blocks and lines would be
  // lost if the probe crashed or were killed.
  std::fflush(stdout);
}

// Empties the queue without blocking: PeekMessageW returns zero once nothing waits, and the null
// window takes in messages of all this thread's windows and of the thread itself.
void DispatchWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Dispatches the thread's messages until `done` holds, for at most about five seconds.
bool PumpUntil(const bool& done) {
  // `done` refers to a flag that a completion sets while messages are dispatched here, so it is
  // read again on each round; 500 rounds of a 10 ms sleep make the five seconds.
  for (int round = 0; round < 500 && !done; ++round) {
    DispatchWaitingMessages();
    if (!done) Sleep(10);
  }
  return done;
}

// Reports whether a completion waited for the pump, then pumps for it.
bool AwaitCompletion(const char* what, const bool& done) {
  // The flag is looked at before any pumping, so a true value here means the callback ran inside
  // the request itself.
  Print(std::string(what) + (done ? " completed before the pump" : " pending until pumped"));
  if (PumpUntil(done)) return true;
  Print(std::string(what) + " never completed");
  return false;
}

// This program's folder, ending in a backslash: the page host serves the index.html there.
std::u16string ProgramFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::u16string file(reinterpret_cast<const char16_t*>(path), length);
  // For C:\t\probe.exe the last backslash is at index 4, so five characters, C:\t\, are kept;
  // without a backslash npos + 1 wraps to 0 and the result is empty.
  return file.substr(0, file.find_last_of(u'\\') + 1);
}

}  // namespace

// Takes the steps in the order they depend on each other: environment, controller, web view,
// handler, navigation, script. A step that fails before the web view still exits with 0, as the
// printed lines carry the outcome; a missing web view exits with 1.
int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::u16string script = argc > 1 && argv ? reinterpret_cast<const char16_t*>(argv[1]) : u"1+1";
  LocalFree(argv);

  if (!browser::RuntimeAvailable()) {
    Print("runtime not available");
    return 0;
  }
  Print("runtime available");

  bool environmentDone = false;
  browser::Environment* environment = nullptr;
  browser::CreateEnvironment(u"--probe-argument --second", [&](bool ok, browser::Environment* created) {
    environmentDone = true;
    environment = created;
    Print(ok && created ? "environment ok" : "environment failed");
  });
  if (!AwaitCompletion("environment", environmentDone) || !environment) return 0;

  // A message-only parent gives the controller a real window handle while nothing shows on screen.
  HWND parent = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 320, 240, HWND_MESSAGE, nullptr, nullptr, nullptr);
  bool controllerDone = false;
  browser::Controller* controller = nullptr;
  browser::CreateController(environment, reinterpret_cast<platform::Window>(parent),
                            [&](bool ok, browser::Controller* created) {
                              controllerDone = true;
                              controller = created;
                              Print(ok && created ? "controller ok" : "controller failed");
                            });
  if (!AwaitCompletion("controller", controllerDone) || !controller) {
    browser::Release(environment);
    return 0;
  }

  browser::WebView* webView = browser::GetWebView(controller);
  Print(webView ? "webview ok" : "webview missing");
  if (!webView) return 1;
  browser::SetBounds(controller, 320, 240);
  browser::SetVisible(controller, true);
  const bool canMap = browser::CanMapHosts(webView);
  Print(canMap ? "can map hosts" : "cannot map hosts");
  if (canMap) {
    browser::MapFileHostToFolder(webView, u"veyra-drive-c.example", u"C:\\");
    browser::MapHostToFolder(webView, u"veyra-page.example", ProgramFolder());
  }

  // The handler is registered before the navigation, so that a message the page posts early is not
  // missed.
  bool readyArrived = false;
  browser::AddMessageHandler(webView, [&](const std::u16string* text) {
    Print(text ? "message \"" + Utf8(*text) + "\"" : "message that is not a string");
    if (text && *text == u"ready") readyArrived = true;
  });
  if (canMap) {
    browser::Navigate(webView, u"https://veyra-page.example/index.html");
  } else {
    browser::NavigateToString(webView, u"<!DOCTYPE html><title>probe</title>");
  }
  // The result is ignored: the script is tried even when no "ready" came.
  AwaitCompletion("ready", readyArrived);

  bool scriptDone = false;
  browser::ExecuteScript(webView, script, [&](bool ok, const std::u16string& json) {
    scriptDone = true;
    Print(ok ? "script ok " + Utf8(json) : "script failed");
  });
  AwaitCompletion("script", scriptDone);
  browser::ExecuteScript(webView, u"void 0", nullptr);

  browser::Close(controller);
  browser::Release(webView);
  browser::Release(controller);
  browser::Release(environment);
  // Tasks still queued may hold references; running them now lets those objects end before the
  // last line is printed.
  DispatchWaitingMessages();
  DestroyWindow(parent);
  Print("released");
  return 0;
}
