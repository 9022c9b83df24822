// The two exports of the double of WebView2Loader.dll.
#include <windows.h>

#include <string>

#include "com_calls.h"
#include "double_log.h"
#include "environment_start.h"
#include "fake_browser.h"

using webview2_double::Log;
using webview2_double::Quoted;

// Logs the call before checking anything, so refused calls show up in the log too. A null
// `version` gives E_POINTER; a test that sets the "version" failure gets a null string with the
// file-not-found error.
extern "C" HRESULT __stdcall GetAvailableCoreWebView2BrowserVersionString(const wchar_t* browserFolder,
                                                                          wchar_t** version) {
  Log("GetAvailableCoreWebView2BrowserVersionString folder=" + Quoted(browserFolder));
  if (!version) return E_POINTER;
  if (webview2_double::Fails("version")) {
    *version = nullptr;
    return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);  // the runtime's folder is not there
  }
  *version = webview2_double::TaskMemoryCopy(L"124.0.2478.35");
  return S_OK;
}

// `browserFolder` is logged and goes no further; the user data folder, options and handler pass on
// to StartEnvironment, whose result is the caller's.
extern "C" HRESULT __stdcall CreateCoreWebView2EnvironmentWithOptions(const wchar_t* browserFolder,
                                                                      const wchar_t* userDataFolder, void* options,
                                                                      void* handler) {
  Log("CreateCoreWebView2EnvironmentWithOptions folder=" + Quoted(browserFolder) + " userData=" + Quoted(userDataFolder));
  return webview2_double::StartEnvironment(userDataFolder, options, handler);
}
