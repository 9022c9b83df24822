/*
 * Arms two watchers over the process, an unhandled-exception filter and a sleeping thread, and
 * leads both into one exit path that never returns. Whichever reaches EndRun first ends the
 * process, so neither has anything to clean up.
 */
#include "run_watch.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "double_log.h"

namespace webview2_double {
namespace {

constexpr DWORD kDefaultDeadlineSeconds = 50;

[[noreturn]] void EndRun(const std::string& why) {
  const std::string error = "error: " + why + "; the last call logged: " + LastLogged();
  Log(error);
  std::fprintf(stderr, "%s\n", error.c_str());
  std::fflush(stderr);
  ExitProcess(3);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode));
  EndRun(std::string("the process crashed (exception ") + code + ")");
}

DWORD DeadlineSeconds() {
  char text[16] = {};
  const DWORD length = GetEnvironmentVariableA("WEBVIEW2_DOUBLE_DEADLINE", text, sizeof text);
  // A value that is unset, 16 characters or longer, or not a positive number falls back to the
  // default; "90s" gives 90, since atol stops at the first character that is not a digit.
  const long seconds = length > 0 && length < sizeof text ? std::atol(text) : 0;
  return seconds > 0 ? static_cast<DWORD>(seconds) : kDefaultDeadlineSeconds;
}

DWORD WINAPI Deadline(void* seconds) {
  Sleep(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(seconds)) * 1000);
  EndRun("still running " + std::to_string(reinterpret_cast<std::uintptr_t>(seconds)) +
         " s after the environment was asked for");
}

}  // namespace

void WatchRun() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  SetUnhandledExceptionFilter(&OnCrash);
  const std::uintptr_t seconds = DeadlineSeconds();
  if (HANDLE thread = CreateThread(nullptr, 0, &Deadline, reinterpret_cast<void*>(seconds), 0, nullptr)) {
    // Closing the handle does not stop the thread.
    CloseHandle(thread);
  }
}

}  // namespace webview2_double
