/*
 * Turns environment variables, and a file beside the module, into the answers the double gives,
 * and appends its log lines to a file. Settings are read afresh on each call and nothing of them
 * is cached, so a changed variable counts from the next call on. The one piece of shared state is
 * the last logged line, kept under a lock because another thread reads it.
 */
#include "double_log.h"

#include <windows.h>

#include <utf8.h>
#include <cstdio>

namespace webview2_double {
namespace {

// Gives the fallback when the variable is unset, empty or longer than 8191 characters: the call
// returns 0 for the first two and the size it needs for the last. Setting a variable to nothing
// therefore equals not setting it.
std::wstring Variable(const wchar_t* name, const wchar_t* fallback) {
  wchar_t buffer[8192];
  const DWORD length = GetEnvironmentVariableW(name, buffer, sizeof buffer / sizeof buffer[0]);
  if (length == 0 || length >= sizeof buffer / sizeof buffer[0]) return fallback;
  return std::wstring(buffer, length);
}

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part, never
// an empty list.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::wstring::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The steps named in double-fail.txt beside the DLL (or program) this code is part of.
std::wstring StepsOfThisModule() {
  HMODULE self = nullptr;
  // The address of this very function finds the module it was linked into; the reference count is
  // left unchanged, so no FreeLibrary is due.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&StepsOfThisModule), &self)) {
    return L"";
  }
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  // A path cut to fit the buffer reports the full buffer size, so it is dropped here as well.
  if (length == 0 || length >= MAX_PATH) return L"";
  std::wstring file(path, length);
  file = file.substr(0, file.find_last_of(L'\\') + 1) + L"double-fail.txt";
  std::wstring steps;
  if (FILE* stream = _wfopen(file.c_str(), L"rb")) {
    for (int c; (c = std::fgetc(stream)) != EOF;) {
      // Skips spaces and control characters, so "mapping, script" and a line break read as
      // "mapping,script"; bytes are widened one by one, which suits ASCII names.
      if (c > ' ') steps += static_cast<wchar_t>(c);
    }
    std::fclose(stream);
  }
  return steps;
}

}  // namespace

namespace {
SRWLOCK lastLoggedLock = SRWLOCK_INIT;  // the run watch reads it from its own thread
std::string lastLogged = "none";
}  // namespace

void Log(const std::string& line) {
  AcquireSRWLockExclusive(&lastLoggedLock);
  // Remembered before the log path is looked up, so LastLogged works without a log file.
  lastLogged = line;
  ReleaseSRWLockExclusive(&lastLoggedLock);
  const std::wstring path = Variable(L"WEBVIEW2_DOUBLE_LOG", L"");
  if (path.empty()) return;
  // Opened and closed for each line, so that a line is in the file as soon as Log returns.
  if (FILE* file = _wfopen(path.c_str(), L"ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

std::string LastLogged() {
  AcquireSRWLockShared(&lastLoggedLock);
  std::string line = lastLogged;
  ReleaseSRWLockShared(&lastLoggedLock);
  return line;
}

// A null pointer gives a bare null, which the log can tell from the text "null" in its quotes.
std::string Quoted(const wchar_t* text) {
  if (!text) return "null";
  std::string utf8;
  const std::wstring wide(text);
  utf8::utf16to8(wide.begin(), wide.end(), std::back_inserter(utf8));
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// `long` has 32 bits on Windows, so the casts yield the same negative values that failing results
// have. Other codes come out as eight hex digits, 1 as 0x00000001.
std::string HresultName(long result) {
  if (result == 0) return "S_OK";
  if (result == static_cast<long>(0x80004005)) return "E_FAIL";
  if (result == static_cast<long>(0x80004002)) return "E_NOINTERFACE";
  if (result == static_cast<long>(0x80070005)) return "E_ACCESSDENIED";
  if (result == static_cast<long>(0x80070057)) return "E_INVALIDARG";
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
  return text;
}

// Compares whole names, so "script" does not switch on "script-call". The comma joins the two
// sources, and the empty part an unset one leaves matches no step name.
bool Fails(const char* step) {
  const std::wstring wanted(step, step + std::char_traits<char>::length(step));
  for (const std::wstring& name : Split(Variable(L"WEBVIEW2_DOUBLE_FAIL", L"") + L"," + StepsOfThisModule(), L',')) {
    if (name == wanted) return true;
  }
  return false;
}

std::wstring ScriptResult() { return Variable(L"WEBVIEW2_DOUBLE_RESULT", L"null"); }

int ProcessFailedKind() {
  const std::wstring setting = Variable(L"WEBVIEW2_DOUBLE_PROCESS_FAILED", L"");
  // stoi stops at the colon, so "1:load" gives 1; it throws on a setting that does not start with
  // a number.
  return setting.empty() ? -1 : std::stoi(setting);
}

std::wstring ProcessFailedScript() {
  const std::wstring setting = Variable(L"WEBVIEW2_DOUBLE_PROCESS_FAILED", L"");
  // The first colon divides, so TEXT may hold more of them.
  const std::size_t colon = setting.find(L':');
  return colon == std::wstring::npos ? L"" : setting.substr(colon + 1);
}

std::vector<std::wstring> PageMessages() { return Split(Variable(L"WEBVIEW2_DOUBLE_MESSAGES", L"ready"), L'|'); }

namespace {

std::vector<std::wstring> Addresses(const wchar_t* variable) {
  const std::wstring addresses = Variable(variable, L"");
  // Split would turn an unset variable into one empty address, hence the test before it.
  return addresses.empty() ? std::vector<std::wstring>{} : Split(addresses, L'|');
}

}  // namespace

std::vector<std::wstring> PageNavigation() { return Addresses(L"WEBVIEW2_DOUBLE_PAGE_NAVIGATES"); }

std::vector<std::wstring> PageFrameNavigations() { return Addresses(L"WEBVIEW2_DOUBLE_PAGE_FRAME"); }

std::vector<std::wstring> PageRequests() { return Addresses(L"WEBVIEW2_DOUBLE_PAGE_REQUESTS"); }

}  // namespace webview2_double
