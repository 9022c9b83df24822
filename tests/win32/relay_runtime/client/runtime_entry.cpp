// The entry of the relay runtime's client library, EmbeddedBrowserWebView.dll: the environment
// is the relay's shared browser, made with the options' extra browser arguments. A crash in
// the process ends it naming the last call into the runtime, rather than waiting on a debugger.
#include <windows.h>

#include <cstdio>
#include <string>

#include "com_calls.h"
#include "relay_objects.h"
#include "wide_text.h"

namespace {

namespace Options = abi::ICoreWebView2EnvironmentOptions;
namespace Completed = abi::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler;

// Has no return value because Fatal ends the process. The code is printed as eight hex digits,
// such as 0xc0000005, which fits the buffer with its terminator.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode));
  relay_client::Fatal(std::string("the process crashed (exception ") + code + ") in or after " +
                      webview2_double::CurrentCall());
}

// Empty when there are no options, when they do not offer the interface, or when the getter fails,
// so the environment request always has this field.
std::string BrowserArguments(void* options) {
  void* asked = nullptr;
  if (!options || FAILED(webview2_double::QueryOf(options, Options::kIid, &asked)) || !asked) return "";
  wchar_t* text = nullptr;
  std::string arguments;
  if (SUCCEEDED(webview2_double::CallSlot<HRESULT>(asked, Options::get_AdditionalBrowserArguments, &text)) && text) {
    arguments = relay_client::Utf8(text);
  }
  // The getter's text belongs to the caller and is freed after copying; CoTaskMemFree accepts
  // null.
  CoTaskMemFree(text);
  webview2_double::ReleaseOf(asked);
  return arguments;
}

}  // namespace

extern "C" HRESULT __stdcall CreateWebViewEnvironmentWithOptionsInternal(BOOL, int, const wchar_t*, void* options,
                                                                         void* handler) {
  webview2_double::EnterCall("CreateWebViewEnvironmentWithOptionsInternal");
  SetUnhandledExceptionFilter(&ReportCrash);
  if (!handler) return E_POINTER;
  std::string error;
  // Must come before the request below. A second environment reaches the relay that is already
  // running.
  if (!relay_client::StartRelay(&relay_client::OnRelayLine, &error)) {
    std::fprintf(stderr, "EmbeddedBrowserWebView (relay runtime): %s\n", error.c_str());
    return E_FAIL;
  }
  // Held until the answer arrives, since S_OK goes back to the caller long before the handler is
  // invoked from the message pump.
  webview2_double::AddRefOf(handler);
  const std::string id = relay_client::ExpectAnswer(
      "CreateWebViewEnvironmentWithOptionsInternal", [handler](bool ok, const std::string& reason) {
        if (!ok) std::fprintf(stderr, "EmbeddedBrowserWebView (relay runtime): no browser: %s\n", reason.c_str());
        void* environment = ok ? relay_client::NewEnvironment() : nullptr;
        webview2_double::CallSlot<HRESULT>(handler, Completed::Invoke, ok ? S_OK : E_FAIL, environment);
        // Gives up the reference NewEnvironment returned; the handler must have added its own to
        // keep the environment.
        webview2_double::ReleaseOf(environment);
        webview2_double::ReleaseOf(handler);
      });
  relay_client::Send({"environment", id, BrowserArguments(options)});
  return S_OK;
}
