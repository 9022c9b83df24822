// The two exports of the double of WebView2Loader.dll.
#include <objbase.h>

#include <string>

#include "double_log.h"
#include "fake_browser.h"
#include "handler_check.h"
#include "message_queue.h"

using namespace webview2;
using webview2_double::HresultName;
using webview2_double::Log;
using webview2_double::Quoted;

namespace {

// Some options interface newer than the one the plug-in implements.
constexpr Guid kNewerOptionsIid{0x7d3d7f5a, 0x11a4, 0x4c2e, {0x9a, 0x30, 0x5e, 0x61, 0x2b, 0x0c, 0x84, 0x17}};

void LogText(const char* name, EnvironmentOptions* options,
             Hresult(VEYRA_STDCALL* getter)(EnvironmentOptions*, OutText)) {
  char16_t* text = nullptr;
  const Hresult result = getter(options, &text);
  Log(std::string("options ") + name + "=" + (Succeeded(result) ? Quoted(text) : HresultName(result)));
  CoTaskMemFree(text);
}

void LogOptions(EnvironmentOptions* options) {
  if (!options) {
    Log("options none");
    return;
  }
  const EnvironmentOptionsSlots& slots = *options->slots;
  LogText("arguments", options, slots.get_AdditionalBrowserArguments);
  LogText("target", options, slots.get_TargetCompatibleBrowserVersion);
  LogText("language", options, slots.get_Language);
  Bool32 singleSignOn = -1;
  slots.get_AllowSingleSignOnUsingOSPrimaryAccount(options, &singleSignOn);
  Log("options singleSignOn=" + std::to_string(singleSignOn));
  for (const auto& [name, iid] : {std::pair{"own", EnvironmentOptions::kIid}, std::pair{"unknown", kUnknownIid},
                                  std::pair{"newer", kNewerOptionsIid}}) {
    void* object = reinterpret_cast<void*>(1);
    const Hresult result = slots.unknown.QueryInterface(options, iid, &object);
    Log(std::string("options query ") + name + "=" + HresultName(result) + (object ? "" : " null"));
    if (Succeeded(result)) ReleaseOf(static_cast<EnvironmentOptions*>(object));
  }
}

}  // namespace

extern "C" Hresult VEYRA_STDCALL GetAvailableCoreWebView2BrowserVersionString(InText browserFolder, OutText version) {
  Log("GetAvailableCoreWebView2BrowserVersionString folder=" + Quoted(browserFolder));
  if (!version) return kNullPointer;
  if (webview2_double::Fails("version")) {
    *version = nullptr;
    return static_cast<Hresult>(0x80070002);  // the runtime's folder is not there
  }
  *version = webview2_double::TaskMemoryCopy(u"124.0.2478.35");
  return kOk;
}

extern "C" Hresult VEYRA_STDCALL CreateCoreWebView2EnvironmentWithOptions(InText browserFolder, InText userDataFolder,
                                                                         EnvironmentOptions* options,
                                                                         EnvironmentCompletedHandler* handler) {
  Log("CreateCoreWebView2EnvironmentWithOptions folder=" + Quoted(browserFolder) +
      " userData=" + Quoted(userDataFolder));
  LogOptions(options);
  if (!handler) return kNullPointer;
  webview2_double::CheckHandler(handler, "environment");
  AddRefOf(handler);
  webview2_double::Post([handler] {
    Environment* environment = webview2_double::Fails("environment") ? nullptr : webview2_double::NewFakeEnvironment();
    const Hresult result = handler->slots->Invoke(handler, environment ? kOk : kFail, environment);
    ReleaseOf(environment);
    const RefCount left = ReleaseOf(handler);
    Log(std::string("deliver environment ") + (environment ? "created" : "failure") +
        " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
  });
  return kOk;
}
