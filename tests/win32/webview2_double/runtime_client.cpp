// The entry of the double of the installed runtime's client library, EmbeddedBrowserWebView.dll.
// The options come as an IUnknown; the client asks it for the options interface.
#include <windows.h>

#include <string>

#include "com_calls.h"
#include "environment_start.h"

using webview2_double::Log;
using webview2_double::Quoted;

extern "C" HRESULT __stdcall CreateWebViewEnvironmentWithOptionsInternal(BOOL checkRunningInstance, int runtimeType,
                                                                         const wchar_t* userDataFolder, void* options,
                                                                         void* handler) {
  Log("CreateWebViewEnvironmentWithOptionsInternal checkRunningInstance=" + std::to_string(checkRunningInstance) +
      " runtimeType=" + std::to_string(runtimeType) + " userData=" + Quoted(userDataFolder));
  void* asked = nullptr;
  if (options && FAILED(webview2_double::QueryOf(options, abi::ICoreWebView2EnvironmentOptions::kIid, &asked))) {
    Log("error: the options do not answer for their interface");
  }
  const HRESULT result = webview2_double::StartEnvironment(userDataFolder, asked, handler);
  webview2_double::ReleaseOf(asked);
  return result;
}
