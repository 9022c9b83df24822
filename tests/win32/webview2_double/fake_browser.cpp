/*
 * Simulates a browser runtime: an environment makes controllers, each controller owns one browser,
 * and the browser logs calls and plays out the page the test describes. Events and completions do
 * not run inside the call that causes them; they are posted to the message queue, with references
 * held until the task is done. A navigation asks the plug-in's starting handlers, then finds the
 * document, then runs the page, which posts messages and, once per browser, its iframe, requests
 * and own navigation. Two things are shared by all browsers: the list of live ones and the count
 * of browser process exits, which makes older environments useless.
 */
#include "fake_browser.h"

#include <objbase.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com_object.h"
#include "event_args.h"
#include "event_handlers.h"
#include "fake_frame.h"
#include "mapping_folder.h"
#include "message_queue.h"
#include "page_requests.h"
#include "runtime_vtables.h"
#include "web_resources.h"

namespace webview2_double {
namespace {

namespace Browser = abi::ICoreWebView2_4;  // the one vtable of the browser, ICoreWebView2's slots first

constexpr int kBrowserProcessExited = 0;
constexpr int kRenderProcessExited = 1;

// Counted in UTF-8 bytes, not in characters.
constexpr std::size_t kMostNavigateToStringBytes = 2 * 1024 * 1024;

std::string Utf8(const std::wstring& text) {
  // The first call measures and the second writes. The length is passed explicitly, so no
  // terminator is counted, and an empty text gives 0 bytes and an empty string.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), bytes, nullptr, nullptr);
  return out;
}

// Used for host names, which do not depend on case.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Counts the exits of the browser process; an environment belongs to the one it was made in.
int& BrowserProcessExits() {
  // An environment notes this count when it is made; a later difference tells that its browser
  // process has gone.
  static int exits = 0;
  return exits;
}

// --- The browser -------------------------------------------------------------------------------

struct BrowserState {
  static constexpr const char* kName = "WebView";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2::kIid, &abi::ICoreWebView2_2::kIid,
                                                 &abi::ICoreWebView2_3::kIid, &Browser::kIid, &abi::kUnknownIid};
  // Without the mapping interface the browser is a first-revision one.
  static bool Offers(const abi::Iid& iid) {
    // Comparing addresses works because ComObject::QueryInterface passes on the very object that
    // kAnswers points to, not the caller's copy. The base interface and IUnknown are granted
    // without a log line.
    if (&iid == &abi::ICoreWebView2::kIid || &iid == &abi::kUnknownIid) return true;
    // Looked up on each query, so one setting refuses revisions 2, 3 and 4 together.
    const bool offered = !Fails("mapping");
    const char* revision = &iid == &Browser::kIid ? "4" : &iid == &abi::ICoreWebView2_3::kIid ? "3" : "2";
    Log(std::string("WebView.QueryInterface ICoreWebView2_") + revision + (offered ? "" : " refused"));
    return offered;
  }
  EventHandlers messageHandlers;
  EventHandlers failureHandlers;
  EventHandlers navigationHandlers;
  EventHandlers frameHandlers;
  EventHandlers resourceHandlers;
  std::vector<ResourceFilter> resourceFilters;
  // Keyed by lower-case host; each folder is stored with a closing backslash and its access kind.
  FolderMappings folders;
  std::wstring source;         // the address of the document shown
  std::wstring frameSource;    // the address of the document its iframe shows
  // Kept per browser, so that a second navigation does not play the iframe, requests and own
  // navigation again.
  bool pageNavigated = false;  // the first shown page made its frame and navigation
  ~BrowserState();
};
using FakeBrowser = ComObject<BrowserState>;

// Bare pointers without references: NewFakeBrowser adds each browser and the state's destructor
// takes it out, so the list does not keep a browser alive.
std::vector<FakeBrowser*>& LiveBrowsers() {
  static std::vector<FakeBrowser*> browsers;
  return browsers;
}

BrowserState::~BrowserState() {
  std::vector<FakeBrowser*>& live = LiveBrowsers();
  // The state has no pointer to the object around it, so the entry is found by the address of its
  // state member. This runs during the delete in Release, while that address is still valid.
  live.erase(std::remove_if(live.begin(), live.end(), [this](FakeBrowser* each) { return &each->state == this; }),
             live.end());
}

void PostProcessFailed(FakeBrowser* browser, int kind) {
  // Taken before posting and given back at the end of the task, so the browser survives even if
  // the plug-in releases it in between. The other posting functions below do the same.
  FakeBrowser::AddRef(browser);
  Post([browser, kind] {
    void* args = NewProcessFailedArgs(kind);
    browser->state.failureHandlers.Raise(
        abi::ICoreWebView2ProcessFailedEventHandler::Invoke, browser, args, [kind](HRESULT result) {
          Log("deliver process failed kind=" + std::to_string(kind) + " returned=" + HresultName(result));
        });
    ReleaseOf(args);
    FakeBrowser::Release(browser);
  });
}

// Raises the failure the test asked for at the first script it names; true when the page is gone.
bool FailProcessAtScript(FakeBrowser* browser, const wchar_t* script) {
  // One flag for all browsers, so the failure comes once in the life of the module, whichever
  // browser runs the script.
  static bool raised = false;
  const int kind = ProcessFailedKind();
  const std::wstring named = ProcessFailedScript();
  // A prefix test: with "1:load" a script "loadScene()" matches, and without TEXT the empty prefix
  // matches any script. A null script does not match and leaves the failure for a later one.
  if (raised || kind < 0 || !script || std::wcsncmp(script, named.c_str(), named.size()) != 0) return false;
  raised = true;
  Log("process failure kind=" + std::to_string(kind));
  if (kind == kBrowserProcessExited) {
    // Counted up before the events are posted, so an environment used from a failure handler is
    // already known to be gone.
    ++BrowserProcessExits();
    // The browser process is shared, so each live browser hears of its exit; other kinds concern
    // just the browser that ran the script.
    for (FakeBrowser* each : LiveBrowsers()) PostProcessFailed(each, kind);
  } else {
    PostProcessFailed(browser, kind);
  }
  // Tells the caller whether a page is left to answer: kinds 0 and 1 take it away, while with any
  // other kind, such as 2, the event is raised and the script still goes on.
  return kind == kBrowserProcessExited || kind == kRenderProcessExited;
}

void PostPageMessages(FakeBrowser* browser, const std::vector<std::wstring>& messages = PageMessages()) {
  // One task per message, each with its own copy of the text, so the plug-in gets them one by one
  // from the message loop.
  for (const std::wstring& text : messages) {
    FakeBrowser::AddRef(browser);
    Post([browser, text] {
      // The source address is read on delivery, so a navigation completed in the meantime changes
      // what the message reports.
      void* args = NewWebMessageArgs(browser->state.source, text == kNotAString ? std::nullopt : std::optional(text));
      browser->state.messageHandlers.Raise(
          abi::ICoreWebView2WebMessageReceivedEventHandler::Invoke, browser, args, [&text](HRESULT result) {
            Log("deliver message " + Quoted(text.c_str()) + " returned=" + HresultName(result));
          });
      ReleaseOf(args);
      FakeBrowser::Release(browser);
    });
  }
}

// A navigation of the main frame as the runtime makes it: NavigationStarting first, from the
// message loop; a cancelled navigation shows nothing and leaves the page as it was.
void StartNavigation(FakeBrowser* browser, const std::wstring& uri, std::function<void()> show) {
  FakeBrowser::AddRef(browser);
  // `show` is stored in the task and runs only after the handlers have let the navigation pass.
  Post([browser, uri, show] {
    void* args = NewNavigationStartingArgs(uri);
    browser->state.navigationHandlers.Raise(abi::ICoreWebView2NavigationStartingEventHandler::Invoke, browser, args);
    // Read before the release below, which may destroy the args.
    const bool cancelled = NavigationCancelled(args);
    ReleaseOf(args);
    if (cancelled) {
      Log("navigation cancelled " + Quoted(uri.c_str()));
    } else {
      // Set before `show`, whose messages and requests take the page's address and origin from it.
      browser->state.source = uri;
      show();
    }
    FakeBrowser::Release(browser);
  });
}

// An iframe of the shown document, reported with FrameCreated, then navigated to each address
// in turn; a cancelled navigation leaves the frame as it was.
void PostPageFrame(FakeBrowser* browser, const std::vector<std::wstring>& navigations) {
  FakeBrowser::AddRef(browser);
  Post([browser, navigations] {
    // This reference lasts through all the navigations; the args take another, which goes with
    // them.
    void* frame = NewFakeFrame();
    void* args = NewFrameCreatedArgs(frame);
    Log("page makes an iframe");
    browser->state.frameHandlers.Raise(abi::ICoreWebView2FrameCreatedEventHandler::Invoke, browser, args);
    ReleaseOf(args);
    // The navigations follow in the same task, so handlers on the frame have to be registered
    // while FrameCreated is being raised.
    for (const std::wstring& uri : navigations) {
      const bool went = StartFrameNavigation(frame, uri);
      // Kept up to date because requests of the "frame" document take their origin from it; a
      // cancelled step leaves the former address.
      if (went) browser->state.frameSource = uri;
      Log((went ? "frame shows " : "frame navigation cancelled ") + Quoted(uri.c_str()));
    }
    ReleaseOf(frame);
    FakeBrowser::Release(browser);
  });
}

// The requests of the page's documents, each logged with what its document got.
void PostPageRequests(FakeBrowser* browser, const std::vector<std::wstring>& requests) {
  FakeBrowser::AddRef(browser);
  Post([browser, requests] {
    const BrowserState& state = browser->state;
    for (const std::wstring& request : requests) {
      // The first space divides: "frame img ADDRESS" gives the document "frame" and passes "img
      // ADDRESS" on. Without a space the request passed on is empty.
      const std::size_t space = request.find(L' ');
      const std::wstring document = request.substr(0, space);
      // Any name other than "page" and "frame" gets "null", the form in which an opaque origin is
      // sent.
      const std::wstring origin = document == L"page"    ? OriginOf(state.source)
                                  : document == L"frame" ? OriginOf(state.frameSource)
                                                         : L"null";
      MakePageRequest(
          space == std::wstring::npos ? L"" : request.substr(space + 1), origin, state.resourceFilters, state.folders,
          [browser](ResourceRequest asked, ResourceAnswer answer) {
            // Both lambdas run with the plug-in's current handlers, taken from the state when the
            // request is made rather than when it was posted.
            RaiseWebResourceRequested(browser->state.resourceHandlers, browser, std::move(asked), std::move(answer));
          },
          [document](const std::string& got) { Log(std::string(document.begin(), document.end()) + " " + got); });
    }
    FakeBrowser::Release(browser);
  });
}

// A shown document's messages; then, once, the iframe, the requests and the navigation the
// test has the page make itself.
void RunPage(FakeBrowser* browser) {
  // Messages are posted on each shown document; what follows the test of the flag below happens
  // for the first one alone.
  PostPageMessages(browser);
  if (browser->state.pageNavigated) return;
  const std::vector<std::wstring> frameNavigations = PageFrameNavigations();
  if (!frameNavigations.empty()) PostPageFrame(browser, frameNavigations);
  const std::vector<std::wstring> requests = PageRequests();
  // Posted after the iframe's task, since requests of the "frame" document need the address that
  // task sets.
  if (!requests.empty()) PostPageRequests(browser, requests);
  const std::vector<std::wstring> navigation = PageNavigation();
  browser->state.pageNavigated = true;
  if (navigation.empty()) return;
  // The first part is the address and the rest are messages: "A|x|y" goes to A and posts "x" and
  // "y" there, while "A" alone posts none.
  const std::wstring uri = navigation.front();
  Log("page navigates to " + Quoted(uri.c_str()));
  StartNavigation(browser, uri, [browser, uri, navigation] {
    Log("WebView shows the page's own navigation " + Quoted(uri.c_str()));
    // Posts its messages directly and not through RunPage, so the default "ready" is not added.
    PostPageMessages(browser, {navigation.begin() + 1, navigation.end()});
  });
}

// The page's function that starts a page made ahead of its scene as that scene posts "ready".
constexpr wchar_t kStartTakenScene[] = L"startTakenScene()";

// The functions that go into the browser's vtable, each with the object as first argument, as the
// ABI passes it. Most come in through BrowserSlots and three are put by NewFakeBrowser.
struct BrowserCalls {
  using Object = FakeBrowser;

  static HRESULT __stdcall Navigate(FakeBrowser* self, const wchar_t* uri) {
    Log("WebView.Navigate " + Quoted(uri));
    const std::wstring address = uri ? uri : L"";
    StartNavigation(self, address, [self, address] {
      // The plug-in has the first say on the document: its response is shown if there is one, and
      // the mapped folders are tried if not.
      MakeDocumentRequest(
          address, self->state.resourceFilters,
          [self](ResourceRequest asked, ResourceAnswer answer) {
            RaiseWebResourceRequested(self->state.resourceHandlers, self, std::move(asked), std::move(answer));
          },
          [self, address](const std::optional<ResourceResponse>& response) {
            if (response) return ShowResponse(self, *response);
            ShowMappedFile(self, address);
          });
    });
    return S_OK;
  }

  // The plug-in's answer to the document request: a success is the document shown.
  static void ShowResponse(FakeBrowser* self, const ResourceResponse& response) {
    // Anything but 200 ends here without RunPage, so no page messages follow and a plug-in waiting
    // for "ready" gets none.
    if (response.status != 200) {
      Log("WebView shows nothing: the plug-in answered the document with " + std::to_string(response.status));
      return;
    }
    Log("WebView shows the plug-in's document bytes=" + std::to_string(response.body.size()));
    RunPage(self);
  }

  static void ShowMappedFile(FakeBrowser* self, const std::wstring& address) {
    const std::wstring file = MappedFile(self->state.folders, address);
    if (file.empty()) {
      Log("WebView shows nothing: no folder is mapped for that host");
      return;
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A folder counts as not found, so an address has to name a file.
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      Log("WebView shows nothing: not found " + Quoted(file.c_str()));
      return;
    }
    // The low half of the size is the whole of it below 4 GiB.
    Log("WebView shows " + Quoted(file.c_str()) + " bytes=" + std::to_string(data.nFileSizeLow));
    RunPage(self);
  }

  static HRESULT __stdcall NavigateToString(FakeBrowser* self, const wchar_t* html) {
    const std::wstring text = html ? html : L"";
    // Measured after conversion: 1,100,000 letters of two UTF-8 bytes each make 2,200,000 bytes,
    // over the limit of 2,097,152, and are refused although the character count is below it.
    const std::size_t bytes = Utf8(text).size();
    // Refused within the call, so no NavigationStarting is raised and the shown page stays.
    if (bytes > kMostNavigateToStringBytes) {
      Log("WebView.NavigateToString length=" + std::to_string(text.size()) + " refused: " + std::to_string(bytes) +
          " bytes");
      return E_INVALIDARG;
    }
    Log("WebView.NavigateToString length=" + std::to_string(text.size()));
    StartNavigation(self, L"about:blank", [self] { RunPage(self); });  // a text's document is at about:blank
    return S_OK;
  }

  static HRESULT __stdcall ExecuteScript(FakeBrowser* self, const wchar_t* script, void* handler) {
    Log("WebView.ExecuteScript " + Quoted(script) + (handler ? "" : " without handler"));
    // Comes before all other outcomes: when the page is gone the call succeeds but the handler is
    // neither referenced nor invoked.
    if (FailProcessAtScript(self, script)) {
      Log("script left unanswered: the page is gone");
      return S_OK;
    }
    // A browser that has gone away refuses the call itself; the handler is never invoked.
    if (Fails("script-call")) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    // Posted ahead of the script's own completion, and also when the call has no handler.
    if (script && std::wcscmp(script, kStartTakenScene) == 0 && !Fails("script")) PostPageMessages(self, {L"ready"});
    if (!handler) return S_OK;
    CheckHandler(handler, abi::ICoreWebView2ExecuteScriptCompletedHandler::kIid, "script");
    // The task needs both the handler and the browser, so each gets a reference that the task
    // gives back.
    AddRefOf(handler);
    FakeBrowser::AddRef(self);
    Post([self, handler] {
      // Looked up on delivery, whereas the test for "script" above is made at the call.
      const bool fail = Fails("script");
      const std::wstring json = ScriptResult();
      const HRESULT result = CallSlot<HRESULT>(handler, abi::ICoreWebView2ExecuteScriptCompletedHandler::Invoke,
                                               fail ? E_FAIL : S_OK, fail ? nullptr : json.c_str());
      // What is left are references held elsewhere; 0 in the log means that the handler ended with
      // this release.
      const ULONG left = ReleaseOf(handler);
      Log("deliver script " + (fail ? std::string("failure") : "result " + Quoted(json.c_str())) +
          " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
      FakeBrowser::Release(self);
    });
    return S_OK;
  }

  // Add takes the reference, and the token is the position in this event's own list. Tokens of
  // different events therefore overlap: the first handler of each has 1. The other add functions
  // work alike.
  static HRESULT __stdcall add_NavigationStarting(FakeBrowser* self, void* handler, std::int64_t* token) {
    CheckHandler(handler, abi::ICoreWebView2NavigationStartingEventHandler::kIid, "navigation starting");
    *token = self->state.navigationHandlers.Add(handler);
    Log("WebView.add_NavigationStarting token=" + std::to_string(*token));
    return S_OK;
  }

  static HRESULT __stdcall add_FrameCreated(FakeBrowser* self, void* handler, std::int64_t* token) {
    CheckHandler(handler, abi::ICoreWebView2FrameCreatedEventHandler::kIid, "frame created");
    *token = self->state.frameHandlers.Add(handler);
    Log("WebView4.add_FrameCreated token=" + std::to_string(*token));
    return S_OK;
  }

  static HRESULT __stdcall add_WebMessageReceived(FakeBrowser* self, void* handler, std::int64_t* token) {
    CheckHandler(handler, abi::ICoreWebView2WebMessageReceivedEventHandler::kIid, "web message");
    *token = self->state.messageHandlers.Add(handler);
    Log("WebView.add_WebMessageReceived token=" + std::to_string(*token));
    return S_OK;
  }

  static HRESULT __stdcall add_ProcessFailed(FakeBrowser* self, void* handler, std::int64_t* token) {
    CheckHandler(handler, abi::ICoreWebView2ProcessFailedEventHandler::kIid, "process failed");
    *token = self->state.failureHandlers.Add(handler);
    Log("WebView.add_ProcessFailed token=" + std::to_string(*token));
    return S_OK;
  }

  static HRESULT __stdcall SetVirtualHostNameToFolderMapping(FakeBrowser* self, const wchar_t* host,
                                                             const wchar_t* folder, std::int32_t access) {
    std::string line = "WebView3.SetVirtualHostNameToFolderMapping host=" + Quoted(host) + " folder=" + Quoted(folder) +
                       " access=" + std::to_string(access);
    const std::wstring given = folder ? folder : L"";
    std::wstring resolved = AbsoluteFolder(given);
    // The resolved path is logged just when it differs, so an absolute folder leaves a shorter
    // line.
    if (resolved != given) line += " relative, resolved=" + Quoted(resolved.c_str());
    Log(line);
    if (!resolved.empty() && resolved.back() != L'\\') resolved += L'\\';
    // A host mapped again replaces its former folder, and "Page.Example" and "page.example" are
    // one entry. It applies to documents looked up from now on, even for a navigation already
    // posted.
    self->state.folders[Lower(host ? host : L"")] = {resolved, access};
    return S_OK;
  }

  static HRESULT __stdcall add_WebResourceRequested(FakeBrowser* self, void* handler, std::int64_t* token) {
    CheckHandler(handler, abi::ICoreWebView2WebResourceRequestedEventHandler::kIid, "web resource requested");
    *token = self->state.resourceHandlers.Add(handler);
    Log("WebView.add_WebResourceRequested token=" + std::to_string(*token));
    return S_OK;
  }

  static HRESULT __stdcall AddWebResourceRequestedFilter(FakeBrowser* self, const wchar_t* uri, std::int32_t context) {
    Log("WebView.AddWebResourceRequestedFilter " + Quoted(uri) + " context=" + std::to_string(context));
    if (!uri) return E_INVALIDARG;
    // Filters add up and repeated ones are kept; navigations and page requests read the list when
    // they run.
    self->state.resourceFilters.push_back({uri, context});
    return S_OK;
  }
};

FakeBrowser* NewFakeBrowser() {
  // Built once and shared by all browsers. These three slots are added on top of those
  // BrowserSlots fills.
  static const Vtable slots = [] {
    Vtable made = BrowserSlots<BrowserCalls>(Browser::kSlotCount);
    Put(made, Browser::add_FrameCreated, &BrowserCalls::add_FrameCreated);
    Put(made, abi::ICoreWebView2::add_WebResourceRequested, &BrowserCalls::add_WebResourceRequested);
    Put(made, abi::ICoreWebView2::AddWebResourceRequestedFilter, &BrowserCalls::AddWebResourceRequestedFilter);
    return made;
  }();
  auto* browser = new FakeBrowser{slots.data()};
  // Enters the list without a reference; the single one belongs to the caller.
  LiveBrowsers().push_back(browser);
  return browser;
}

// --- Controller --------------------------------------------------------------------------------

struct ControllerState : OffersAll {
  static constexpr const char* kName = "Controller";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Controller::kIid, &abi::kUnknownIid};
  // Made together with the controller, which owns this first reference until its destructor. A
  // reference obtained through get_CoreWebView2 can keep the browser alive beyond that.
  FakeBrowser* browser = NewFakeBrowser();
  BOOL visible = FALSE;
  RECT bounds{};
  HWND parent = nullptr;
  ~ControllerState() { FakeBrowser::Release(browser); }
};
using FakeController = ComObject<ControllerState>;

// The controller's functions keep what they are given and return it on request; bounds and
// visibility have no further effect on the browser.
struct ControllerCalls {
  using Object = FakeController;

  static HRESULT __stdcall get_IsVisible(FakeController* self, BOOL* visible) {
    *visible = self->state.visible;
    return S_OK;
  }

  static HRESULT __stdcall put_IsVisible(FakeController* self, BOOL visible) {
    Log("Controller.put_IsVisible " + std::to_string(visible));
    self->state.visible = visible;
    return S_OK;
  }

  static HRESULT __stdcall get_Bounds(FakeController* self, RECT* bounds) {
    *bounds = self->state.bounds;
    return S_OK;
  }

  static HRESULT __stdcall put_Bounds(FakeController* self, RECT bounds) {
    Log("Controller.put_Bounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) + "," +
        std::to_string(bounds.right) + "," + std::to_string(bounds.bottom));
    self->state.bounds = bounds;
    return S_OK;
  }

  static HRESULT __stdcall put_ParentWindow(FakeController* self, HWND parent) {
    Log(std::string("Controller.put_ParentWindow ") + (IsWindow(parent) ? "window" : "not-a-window"));
    self->state.parent = parent;
    return S_OK;
  }

  // Does no more than log: the browser goes on until its references are released, and tasks
  // already posted still run.
  static HRESULT __stdcall Close(FakeController*) {
    Log("Controller.Close");
    return S_OK;
  }

  static HRESULT __stdcall get_CoreWebView2(FakeController* self, void** browser) {
    Log("Controller.get_CoreWebView2");
    // Each call adds a reference that the caller has to release.
    FakeBrowser::AddRef(self->state.browser);
    *browser = self->state.browser;
    return S_OK;
  }
};

// --- Environment -------------------------------------------------------------------------------

struct EnvironmentState : OffersAll {
  static constexpr const char* kName = "Environment";
  static constexpr const abi::Iid* kAnswers[] = {&abi::ICoreWebView2Environment::kIid, &abi::kUnknownIid};
  // Fixed when the environment is made: one made at count 0 no longer matches after an exit raises
  // it to 1, while a new one notes 1 and works.
  int browserProcess = BrowserProcessExits();
};
using FakeEnvironment = ComObject<EnvironmentState>;

struct EnvironmentCalls {
  using Object = FakeEnvironment;

  static HRESULT __stdcall CreateCoreWebView2Controller(FakeEnvironment* self, HWND parent, void* handler) {
    Log(std::string("Environment.CreateCoreWebView2Controller parent=") +
        (IsWindow(parent) ? "window" : "not-a-window"));
    CheckHandler(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::kIid, "controller");
    // The two steps differ in what the plug-in sees: a refusal fails the call, silence returns
    // S_OK, and in neither case is the handler invoked.
    if (Fails("controller-refused")) {
      Log("controller request refused: E_FAIL");
      return E_FAIL;
    }
    if (Fails("controller-silent")) {
      Log("controller request accepted, never completed");
      return S_OK;
    }
    // Settled at the request, so a browser process that exits before delivery does not change the
    // outcome; the "controller" step is looked up on delivery.
    const bool browserGone = self->state.browserProcess != BrowserProcessExits();
    if (browserGone) Log("Environment's browser process has exited");
    AddRefOf(handler);
    Post([handler, browserGone] {
      FakeController* controller =
          Fails("controller") || browserGone ? nullptr : new FakeController{ControllerVtable<ControllerCalls>()};
      const HRESULT result =
          CallSlot<HRESULT>(handler, abi::ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke,
                            controller ? S_OK : E_FAIL, static_cast<void*>(controller));
      // Gives up the creating reference after Invoke; a handler that did not add its own loses the
      // controller and its browser here. The line below merely tests the pointer for null.
      if (controller) FakeController::Release(controller);
      const ULONG left = ReleaseOf(handler);
      Log(std::string("deliver controller ") + (controller ? "created" : "failure") +
          " returned=" + HresultName(result) + " handler-left=" + std::to_string(left));
    });
    return S_OK;
  }

  static HRESULT __stdcall CreateWebResourceResponse(FakeEnvironment*, IStream* content, int status,
                                                     const wchar_t* reason, const wchar_t* headers, void** response) {
    Log("Environment.CreateWebResourceResponse status=" + std::to_string(status) + " reason=" + Quoted(reason) +
        " headers=" + Quoted(headers) + (content ? "" : " without content"));
    // Tested after logging, so a call without an out pointer is on record too.
    if (!response) return E_POINTER;
    *response = NewWebResourceResponse(content, status, reason ? reason : L"", headers ? headers : L"");
    return S_OK;
  }
};

}  // namespace

// Returns the environment with one reference for the caller, who releases it once the completion
// handler has had its chance to add another.
void* NewFakeEnvironment() {
  static const Vtable slots = [] {
    Vtable made = FakeEnvironment::Slots(abi::ICoreWebView2Environment::kSlotCount);
    Put(made, abi::ICoreWebView2Environment::CreateCoreWebView2Controller,
        &EnvironmentCalls::CreateCoreWebView2Controller);
    Put(made, abi::ICoreWebView2Environment::CreateWebResourceResponse, &EnvironmentCalls::CreateWebResourceResponse);
    return made;
  }();
  return new FakeEnvironment{slots.data()};
}

}  // namespace webview2_double
