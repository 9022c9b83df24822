// relay_order_probe DLL CASE [FOLDER]: drives the relay runtime's client library directly, as a
// plug-in would, to an environment and one controller, then plays CASE:
//   script           runs "1 + 1" and prints the JSON result (exit 0)
//   resources        maps FOLDER (its page.html fetches two addresses and posts what it got) to
//                    https://probe.example/, filters WebResourceRequested to https://files.example/*
//                    and answers those requests itself, after a deferral; prints the page's
//                    message, how many requests raised the event and the address, method and
//                    Origin of each (exit 0)
//   navigations      maps FOLDER the same way and shows its frames.html, whose script moves its
//                    iframe to blocked.html and itself to elsewhere.html; the probe's handlers
//                    cancel both, then print each NavigationStarting they saw, the frames
//                    FrameCreated reported and what the page shows afterwards (exit 0)
//   kinds            maps FOLDER to a host of each access kind; the page of one of them
//                    (kinds.html) reads and loads the others' files and posts what it got
//   kinds-insecure   the same, the environment made with --disable-web-security
//   close-twice      Close, then Close again
//   after-close      Close, then put_Bounds
//   unexpected-slot  the controller's slot 7 (get_ZoomFactor), which the runtime does not play
// The wrong ones must end the process with exit code 3, naming what went wrong, before the
// probe prints "not stopped".
#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// Environment options whose extra browser arguments are the one text they hold.
struct Options {
  void* const* vtable;
  const wchar_t* arguments;

  static HRESULT __stdcall QueryInterface(Options* self, const GUID*, void** found) {
    *found = self;
    return S_OK;
  }
  static ULONG __stdcall AddRef(Options*) { return 2; }
  static ULONG __stdcall Release(Options*) { return 1; }
  static HRESULT __stdcall GetArguments(Options* self, wchar_t** arguments) {
    *arguments = webview2_double::TaskMemoryCopy(self->arguments);
    return S_OK;
  }
};

const void* const kOptionsSlots[] = {
    reinterpret_cast<void*>(&Options::QueryInterface), reinterpret_cast<void*>(&Options::AddRef),
    reinterpret_cast<void*>(&Options::Release), reinterpret_cast<void*>(&Options::GetArguments)};

// Pumps until `done` holds or 60 s pass.
bool PumpUntil(const bool& done) {
  const ULONGLONG end = GetTickCount64() + 60000;
  while (!done && GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!message.hwnd && message.message == WM_APP) {  // a task the probe posted itself
        auto* task = reinterpret_cast<std::function<void()>*>(message.lParam);
        (*task)();
        delete task;
      }
      DispatchMessageW(&message);
    }
  }
  return done;
}

int Fail(const char* what) {
  std::printf("probe: %s\n", what);
  return 1;
}

std::wstring TakeText(wchar_t* text) {
  std::wstring taken = text ? text : L"";
  CoTaskMemFree(text);
  return taken;
}

// Navigates to `uri` and pumps until its page posts a message.
bool ShowAndTakeMessage(void* webView, const wchar_t* uri, std::wstring* message) {
  namespace Browser = abi::ICoreWebView2;
  bool posted = false;
  Handler messages{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t, void* args) {
                     wchar_t* text = nullptr;
                     CallSlot<HRESULT>(args, abi::ICoreWebView2WebMessageReceivedEventArgs::TryGetWebMessageAsString,
                                       &text);
                     *message = TakeText(text);
                     posted = true;
                   }};
  std::int64_t token = 0;
  CallSlot<HRESULT>(webView, Browser::add_WebMessageReceived, static_cast<void*>(&messages), &token);
  CallSlot<HRESULT>(webView, Browser::Navigate, uri);
  return PumpUntil(posted);
}

// The page of FOLDER through the mapping, its requests to files.example answered by the probe.
int PlayResources(void* environment, void* webView, const wchar_t* folder) {
  namespace Browser = abi::ICoreWebView2;
  namespace Args = abi::ICoreWebView2WebResourceRequestedEventArgs;
  void* mapping = nullptr;
  webview2_double::QueryOf(webView, abi::ICoreWebView2_3::kIid, &mapping);
  if (!mapping) return Fail("no ICoreWebView2_3");
  CallSlot<HRESULT>(mapping, abi::ICoreWebView2_3::SetVirtualHostNameToFolderMapping, L"probe.example", folder, 1);
  std::wstring raised;
  int raisedCount = 0;
  Handler resources{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t, void* args) {
                      ++raisedCount;
                      void* request = nullptr;
                      void* headers = nullptr;
                      wchar_t* text = nullptr;
                      CallSlot<HRESULT>(args, Args::get_Request, &request);
                      CallSlot<HRESULT>(request, abi::ICoreWebView2WebResourceRequest::get_Uri, &text);
                      raised += L" " + TakeText(text);
                      CallSlot<HRESULT>(request, abi::ICoreWebView2WebResourceRequest::get_Method, &text);
                      raised += L" " + TakeText(text);
                      CallSlot<HRESULT>(request, abi::ICoreWebView2WebResourceRequest::get_Headers, &headers);
                      const HRESULT found =
                          CallSlot<HRESULT>(headers, abi::ICoreWebView2HttpRequestHeaders::GetHeader, L"Origin", &text);
                      raised += SUCCEEDED(found) ? L" origin=" + TakeText(text) : L" no-origin";
                      webview2_double::ReleaseOf(headers);
                      webview2_double::ReleaseOf(request);
                      const char body[] = "served by the probe";
                      IStream* content = SHCreateMemStream(reinterpret_cast<const BYTE*>(body), sizeof body - 1);
                      void* response = nullptr;
                      CallSlot<HRESULT>(
                          environment, abi::ICoreWebView2Environment::CreateWebResourceResponse, content, 200, L"OK",
                          L"Content-Type: text/plain\r\nAccess-Control-Allow-Origin: https://probe.example", &response);
                      content->Release();
                      void* deferral = nullptr;
                      CallSlot<HRESULT>(args, Args::GetDeferral, &deferral);
                      webview2_double::AddRefOf(args);
                      // Answered later, from the message loop, as a handler that reads a file would.
                      auto* later = new std::function<void()>([args, response, deferral] {
                        CallSlot<HRESULT>(args, Args::put_Response, response);
                        CallSlot<HRESULT>(deferral, 3);  // Complete
                        webview2_double::ReleaseOf(deferral);
                        webview2_double::ReleaseOf(response);
                        webview2_double::ReleaseOf(args);
                      });
                      PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, reinterpret_cast<LPARAM>(later));
                    }};
  std::int64_t token = 0;
  CallSlot<HRESULT>(webView, Browser::add_WebResourceRequested, static_cast<void*>(&resources), &token);
  CallSlot<HRESULT>(webView, Browser::AddWebResourceRequestedFilter, L"https://files.example/*", 0);
  std::wstring message;
  if (!ShowAndTakeMessage(webView, L"https://probe.example/page.html", &message)) return Fail("no page message");
  std::printf("message %ls\nraised %d:%ls\n", message.c_str(), raisedCount, raised.c_str());
  return 0;
}

// Each access kind's host for FOLDER, read and loaded from a page of another host: prints the
// page's message.
int PlayAccessKinds(void* webView, const wchar_t* folder) {
  void* mapping = nullptr;
  webview2_double::QueryOf(webView, abi::ICoreWebView2_3::kIid, &mapping);
  if (!mapping) return Fail("no ICoreWebView2_3");
  const struct {
    const wchar_t* host;
    std::int32_t access;
  } hosts[] = {{L"probe.example", 1}, {L"allow.example", 1}, {L"denycors.example", 2}, {L"deny.example", 0}};
  for (const auto& [host, access] : hosts) {
    CallSlot<HRESULT>(mapping, abi::ICoreWebView2_3::SetVirtualHostNameToFolderMapping, host, folder, access);
  }
  std::wstring message;
  if (!ShowAndTakeMessage(webView, L"https://probe.example/kinds.html", &message)) return Fail("no page message");
  std::printf("message %ls\n", message.c_str());
  return 0;
}

// The address a NavigationStarting's args name.
std::wstring UriOf(void* args) {
  wchar_t* uri = nullptr;
  CallSlot<HRESULT>(args, abi::ICoreWebView2NavigationStartingEventArgs::get_Uri, &uri);
  return TakeText(uri);
}

bool EndsWith(const std::wstring& text, const wchar_t* end) {
  const std::wstring tail = end;
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The navigations a page starts itself, main frame and iframe, each cancelled by the probe.
int PlayNavigations(void* webView, const wchar_t* folder) {
  namespace Browser = abi::ICoreWebView2;
  namespace Args = abi::ICoreWebView2NavigationStartingEventArgs;
  void* mapping = nullptr;
  void* frames = nullptr;
  webview2_double::QueryOf(webView, abi::ICoreWebView2_3::kIid, &mapping);
  webview2_double::QueryOf(webView, abi::ICoreWebView2_4::kIid, &frames);
  if (!mapping || !frames) return Fail("no ICoreWebView2_3 or _4");
  CallSlot<HRESULT>(mapping, abi::ICoreWebView2_3::SetVirtualHostNameToFolderMapping, L"probe.example", folder, 1);
  std::vector<std::wstring> seen;  // sorted when printed: the page starts two at once
  int cancelled = 0;
  bool bothCancelled = false;
  Handler mainFrame{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t, void* args) {
                      const std::wstring uri = UriOf(args);
                      seen.push_back(L"main:" + uri.substr(uri.find_last_of(L'/') + 1));
                      if (EndsWith(uri, L"elsewhere.html")) {
                        CallSlot<HRESULT>(args, Args::put_Cancel, TRUE);
                        bothCancelled = ++cancelled == 2;
                      }
                    }};
  Handler frame{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t, void* args) {
                  const std::wstring uri = UriOf(args);
                  seen.push_back(L"frame:" + uri.substr(uri.find_last_of(L'/') + 1));
                  if (EndsWith(uri, L"blocked.html")) {
                    CallSlot<HRESULT>(args, Args::put_Cancel, TRUE);
                    bothCancelled = ++cancelled == 2;
                  }
                }};
  int created = 0;
  Handler newFrames{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t, void* args) {
                      ++created;
                      void* made = nullptr;
                      void* navigating = nullptr;
                      CallSlot<HRESULT>(args, abi::ICoreWebView2FrameCreatedEventArgs::get_Frame, &made);
                      webview2_double::QueryOf(made, abi::ICoreWebView2Frame2::kIid, &navigating);
                      std::int64_t token = 0;
                      if (navigating) {
                        CallSlot<HRESULT>(navigating, abi::ICoreWebView2Frame2::add_NavigationStarting,
                                          static_cast<void*>(&frame), &token);
                      }
                      webview2_double::ReleaseOf(navigating);
                      webview2_double::ReleaseOf(made);
                    }};
  std::int64_t token = 0;
  CallSlot<HRESULT>(webView, Browser::add_NavigationStarting, static_cast<void*>(&mainFrame), &token);
  CallSlot<HRESULT>(frames, abi::ICoreWebView2_4::add_FrameCreated, static_cast<void*>(&newFrames), &token);
  CallSlot<HRESULT>(webView, Browser::Navigate, L"https://probe.example/frames.html");
  if (!PumpUntil(bothCancelled)) return Fail("the page's navigations were not both raised");
  std::wstring shown;
  bool scriptDone = false;
  Handler script{const_cast<void* const*>(kHandlerSlots), 1, [&](std::uintptr_t result, void* text) {
                   if (SUCCEEDED(static_cast<HRESULT>(result)) && text) shown = static_cast<wchar_t*>(text);
                   scriptDone = true;
                 }};
  CallSlot<HRESULT>(webView, Browser::ExecuteScript,
                    L"location.pathname + ' ' + document.getElementById('frame').contentWindow.location.href",
                    static_cast<void*>(&script));
  if (!PumpUntil(scriptDone)) return Fail("no script result");
  std::sort(seen.begin(), seen.end());
  std::printf("seen %d:", static_cast<int>(seen.size()));
  for (const std::wstring& uri : seen) std::printf(" %ls", uri.c_str());
  std::printf("\nframes created %d\nshown %ls\n", created, shown.c_str());
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 && argc != 4) return Fail("usage: relay_order_probe DLL CASE [FOLDER]");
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
  Options insecure{const_cast<void* const*>(kOptionsSlots), L"--disable-web-security"};
  void* options = which == L"kinds-insecure" ? &insecure : nullptr;
  if (FAILED(entry(TRUE, 0, nullptr, options, &environmentHandler)) || !PumpUntil(environmentDone) || !environment) {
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
  if (which == L"resources") {
    void* webView = nullptr;
    CallSlot<HRESULT>(controller, Controller::get_CoreWebView2, &webView);
    return argc == 4 ? PlayResources(environment, webView, argv[3]) : Fail("resources needs a FOLDER");
  }
  if (which == L"kinds" || which == L"kinds-insecure") {
    void* webView = nullptr;
    CallSlot<HRESULT>(controller, Controller::get_CoreWebView2, &webView);
    return argc == 4 ? PlayAccessKinds(webView, argv[3]) : Fail("kinds needs a FOLDER");
  }
  if (which == L"navigations") {
    void* webView = nullptr;
    CallSlot<HRESULT>(controller, Controller::get_CoreWebView2, &webView);
    return argc == 4 ? PlayNavigations(webView, argv[3]) : Fail("navigations needs a FOLDER");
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
