// relay_order_probe DLL CASE: drives the relay runtime's client library directly, as a plug-in
// would, to an environment and one controller, then plays CASE:
//   script           runs "1 + 1" and prints the JSON result (exit 0)
//   close-twice      Close, then Close again
//   after-close      Close, then put_Bounds
//   unexpected-slot  the controller's slot 7 (get_ZoomFactor), which the runtime does not play
// The wrong ones must end the process with exit code 3, naming what went wrong, before the
// probe prints "not stopped".
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "com_calls.h"

namespace {

using webview2_double::CallSlot;

// A completion handler: every handler's Invoke takes two 32-bit arguments.
struct Handler {
  void* const* vtable;
  ULONG refs = 1;
  std::function<void(std::uintptr_t, void*)> invoke;

  static HRESULT __stdcall QueryInterface(Handler* self, const GUID*, void** found) {
    ++self->refs;
    *found = self;
    return S_OK;
  }
  static ULONG __stdcall AddRef(Handler* self) { return ++self->refs; }
  static ULONG __stdcall Release(Handler* self) { return --self->refs; }
  static HRESULT __stdcall Invoke(Handler* self, std::uintptr_t first, void* second) {
    self->invoke(first, second);
    return S_OK;
  }
};

const void* const kHandlerSlots[] = {
    reinterpret_cast<void*>(&Handler::QueryInterface), reinterpret_cast<void*>(&Handler::AddRef),
    reinterpret_cast<void*>(&Handler::Release), reinterpret_cast<void*>(&Handler::Invoke)};

// Pumps until `done` holds or 60 s pass.
bool PumpUntil(const bool& done) {
  const ULONGLONG end = GetTickCount64() + 60000;
  while (!done && GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return done;
}

int Fail(const char* what) {
  std::printf("probe: %s\n", what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return Fail("usage: relay_order_probe DLL CASE");
  const std::wstring which = argv[2];
  using Entry = HRESULT(__stdcall*)(BOOL, int, const wchar_t*, void*, void*);
  HMODULE runtime = LoadLibraryW(argv[1]);
  const auto entry = runtime ? reinterpret_cast<Entry>(reinterpret_cast<void*>(
                                   GetProcAddress(runtime, "CreateWebViewEnvironmentWithOptionsInternal")))
                             : nullptr;
  if (!entry) return Fail("no runtime entry");

  void* environment = nullptr;
  bool environmentDone = false;
  Handler environmentHandler{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t result, void* made) {
                               if (SUCCEEDED(static_cast<HRESULT>(result)) && made) {
                                 webview2_double::AddRefOf(made);
                                 environment = made;
                               }
                               environmentDone = true;
                             }};
  if (FAILED(entry(TRUE, 0, nullptr, nullptr, &environmentHandler)) || !PumpUntil(environmentDone) || !environment) {
    return Fail("no environment");
  }

  HWND window = CreateWindowExW(0, L"STATIC", L"Probe", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  void* controller = nullptr;
  bool controllerDone = false;
  Handler controllerHandler{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t result, void* made) {
                              if (SUCCEEDED(static_cast<HRESULT>(result)) && made) {
                                webview2_double::AddRefOf(made);
                                controller = made;
                              }
                              controllerDone = true;
                            }};
  CallSlot<HRESULT>(environment, abi::ICoreWebView2Environment::CreateCoreWebView2Controller, window,
                    static_cast<void*>(&controllerHandler));
  if (!PumpUntil(controllerDone) || !controller) return Fail("no controller");

  namespace Controller = abi::ICoreWebView2Controller;
  if (which == L"script") {
    void* webView = nullptr;
    CallSlot<HRESULT>(controller, Controller::get_CoreWebView2, &webView);
    std::wstring json;
    bool scriptDone = false;
    Handler scriptHandler{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t result, void* text) {
                            if (SUCCEEDED(static_cast<HRESULT>(result)) && text) json = static_cast<wchar_t*>(text);
                            scriptDone = true;
                          }};
    CallSlot<HRESULT>(webView, abi::ICoreWebView2::ExecuteScript, L"1 + 1", static_cast<void*>(&scriptHandler));
    if (!PumpUntil(scriptDone)) return Fail("no script result");
    std::printf("result %ls\n", json.c_str());
    return 0;
  }
  if (which == L"close-twice") {
    CallSlot<HRESULT>(controller, Controller::Close);
    CallSlot<HRESULT>(controller, Controller::Close);
  } else if (which == L"after-close") {
    CallSlot<HRESULT>(controller, Controller::Close);
    CallSlot<HRESULT>(controller, Controller::put_Bounds, RECT{0, 0, 100, 100});
  } else if (which == L"unexpected-slot") {
    double zoom = 0;
    CallSlot<HRESULT>(controller, 7, &zoom);
  } else {
    return Fail("unknown case");
  }
  std::printf("not stopped\n");
  return 0;
}
