/*
 * Plays the part of the runtime's environment creation: it logs the options it is given, tries the
 * user data folder and posts a task that calls the completion handler. Refusals the test asks for
 * are settled first, before the folder is touched. The folder is tried during the call, but its
 * failure is reported by the completion, while the call itself returns S_OK.
 */
#include "environment_start.h"

#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <utility>

#include "com_calls.h"
#include "fake_browser.h"
#include "message_queue.h"
#include "run_watch.h"

namespace webview2_double {
namespace {

namespace Options = abi::ICoreWebView2EnvironmentOptions;
namespace Completed = abi::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler;

// Some options interface newer than the one the plug-in implements.
constexpr abi::Iid kNewerOptionsIid{0x7d3d7f5a, 0x11a4, 0x4c2e, {0x9a, 0x30, 0x5e, 0x61, 0x2b, 0x0c, 0x84, 0x17}};

// The getter hands over task memory, which is freed here; a failed call leaves the pointer null,
// which CoTaskMemFree accepts.
void LogText(const char* name, void* options, int slot) {
  wchar_t* text = nullptr;
  const HRESULT result = CallSlot<HRESULT>(options, slot, &text);
  Log(std::string("options ") + name + "=" + (SUCCEEDED(result) ? Quoted(text) : HresultName(result)));
  CoTaskMemFree(text);
}

void LogOptions(void* options) {
  if (!options) {
    Log("options none");
    return;
  }
  LogText("arguments", options, Options::get_AdditionalBrowserArguments);
  LogText("target", options, Options::get_TargetCompatibleBrowserVersion);
  LogText("language", options, Options::get_Language);
  // -1 is neither TRUE nor FALSE, so it shows in the log when the getter wrote nothing.
  BOOL singleSignOn = -1;
  CallSlot<HRESULT>(options, Options::get_AllowSingleSignOnUsingOSPrimaryAccount, &singleSignOn);
  Log("options singleSignOn=" + std::to_string(singleSignOn));
  for (const auto& [name, iid] : {std::pair{"own", Options::kIid}, std::pair{"unknown", abi::kUnknownIid},
                                  std::pair{"newer", kNewerOptionsIid}}) {
    // Starts as a non-null dummy so that the log can show whether a refusing QueryInterface set it
    // to null, as COM demands; it is released only after a success.
    void* object = reinterpret_cast<void*>(1);
    const HRESULT result = QueryOf(options, iid, &object);
    Log(std::string("options query ") + name + "=" + HresultName(result) + (object ? "" : " null"));
    if (SUCCEEDED(result)) ReleaseOf(object);
  }
}

// The folder the runtime would write: the given one, or its default beside the program.
HRESULT PrepareUserDataFolder(const wchar_t* given) {
  std::wstring folder;
  if (given) {
    folder = given;
  } else {
    wchar_t program[32768];
    const DWORD length = GetModuleFileNameW(nullptr, program, sizeof program / sizeof program[0]);
    // The suffix follows the full program name: C:\t\app.exe gives C:\t\app.exe.WebView2.
    folder = std::wstring(program, length) + L".WebView2";
    if (Fails("default-user-data")) {
      Log("user data folder " + Quoted(folder.c_str()) + " refused: E_ACCESSDENIED");
      return E_ACCESSDENIED;
    }
  }
  const int made = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  const std::wstring probe = folder + L"\\write-check";
  // An existing folder may still be unwritable, so a file is created in it; the delete-on-close
  // flag removes that file with CloseHandle.
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if ((made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS) || file == INVALID_HANDLE_VALUE) {
    Log("user data folder " + Quoted(folder.c_str()) + " refused: E_ACCESSDENIED");
    return E_ACCESSDENIED;
  }
  CloseHandle(file);
  Log("user data folder " + Quoted(folder.c_str()) + " written");
  return S_OK;
}

}  // namespace

HRESULT StartEnvironment(const wchar_t* userDataFolder, void* options, void* handler) {
  WatchRun();
  LogOptions(options);
  if (!handler) return E_POINTER;
  CheckHandler(handler, Completed::kIid, "environment");
  if (Fails("start-refused")) {
    Log("environment start refused: ERROR_FILE_NOT_FOUND");
    // Refused within the call, so the handler is not invoked and no reference to it is taken.
    return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  }
  if (Fails("start-silent")) {
    Log("environment start accepted, never completed");
    return S_OK;
  }
  const HRESULT folderResult = PrepareUserDataFolder(userDataFolder);
  // Keeps the handler alive until the task has run. The task captures the folder's result and not
  // the path, whose memory belongs to the caller.
  AddRefOf(handler);
  Post([handler, folderResult] {
    // A folder failure takes precedence over the "environment" step, which is looked up on
    // delivery rather than at the request.
    const HRESULT outcome = FAILED(folderResult) ? folderResult : Fails("environment") ? E_FAIL : S_OK;
    void* environment = SUCCEEDED(outcome) ? NewFakeEnvironment() : nullptr;
    const HRESULT result = CallSlot<HRESULT>(handler, Completed::Invoke, outcome, environment);
    // Drops the creating reference, so the environment lives on only if the handler took its own.
    // Below, the pointer is merely compared with null.
    ReleaseOf(environment);
    const ULONG left = ReleaseOf(handler);
    Log(std::string("deliver environment ") +
        (environment ? "created" : outcome == E_FAIL ? "failure" : "failure " + HresultName(outcome)) +
        " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
  });
  return S_OK;
}

}  // namespace webview2_double
