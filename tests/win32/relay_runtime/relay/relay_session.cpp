#include "relay_session.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "base/utf.h"
#include "browser/browser.h"
#include "platform/posix/sim.h"

namespace relay {
namespace {

struct Page {
  platform::Window window = 0;
  browser::Controller* controller = nullptr;
  browser::WebView* webView = nullptr;
};

SendLine sendLine;
browser::Environment* environment = nullptr;
std::map<std::string, Page> pages;  // by controller id; an entry without controller is being made

void Fatal(const std::string& reason) { sendLine({"fatal", reason}); }

Page* Find(const std::string& id) {
  const auto found = pages.find(id);
  if (found == pages.end() || !found->second.webView) {
    Fatal("no open controller " + id);
    return nullptr;
  }
  return &found->second;
}

int Number(const std::string& text) { return std::atoi(text.c_str()); }

void CreateEnvironment(const Fields& f) {  // environment ID ARGUMENTS
  const std::string id = f[1];
  if (environment) {
    sendLine({"done", id, "ok"});
    return;
  }
  browser::CreateEnvironment(base::Utf8ToWide(f[2]), [id](bool ok, browser::Environment* made) {
    if (ok) environment = made;
    sendLine({"done", id, ok ? "ok" : "fail", ok ? "" : base::WideToUtf8(browser::TakeEnvironmentFailure())});
  });
}

void CreateController(const Fields& f) {  // controller ID CID WIDTH HEIGHT NAME
  const std::string id = f[1];
  const std::string page = f[2];
  if (!environment || pages.count(page)) {
    Fatal("controller " + page + " asked for " + (environment ? "twice" : "without an environment"));
    return;
  }
  const platform::Window window = platform::sim::CreateHostWindow(Number(f[3]), Number(f[4]));
  platform::sim::SetHostWindowName(window, f[5]);
  pages[page].window = window;
  browser::CreateController(environment, window, [id, page](bool ok, browser::Controller* controller) {
    Page& made = pages[page];
    if (ok) {
      made.controller = controller;
      made.webView = browser::GetWebView(controller);
      browser::AddMessageHandler(made.webView, [page](const std::u16string* text) {
        if (text) {
          sendLine({"message", page, "string", base::WideToUtf8(*text)});
        } else {
          sendLine({"message", page, "other"});
        }
      });
      browser::AddPageEndHandler(made.webView, [page](browser::PageEnd end) {
        sendLine({"ended", page, end == browser::PageEnd::kBrowserGone ? "browser" : "renderer"});
      });
    } else {
      platform::sim::DestroyHostWindow(made.window);
      pages.erase(page);
    }
    sendLine({"done", id, ok ? "ok" : "fail"});
  });
}

void Close(Page& page) {
  browser::Close(page.controller);
  browser::Release(page.webView);
  browser::Release(page.controller);
  platform::sim::DestroyHostWindow(page.window);
}

void CloseController(const Fields& f) {  // close CID
  if (Page* page = Find(f[1])) {
    Close(*page);
    pages.erase(f[1]);
  }
}

void SetBounds(const Fields& f) {  // bounds CID WIDTH HEIGHT
  if (Page* page = Find(f[1])) browser::SetBounds(page->controller, Number(f[2]), Number(f[3]));
}

void SetParent(const Fields& f) {  // parent CID NAME
  if (Page* page = Find(f[1])) {
    platform::sim::SetHostWindowName(page->window, f[2]);
    browser::SetParentWindow(page->controller, page->window);
  }
}

void SetVisible(const Fields& f) {  // visible CID 0|1
  if (Page* page = Find(f[1])) browser::SetVisible(page->controller, f[2] == "1");
}

void MapHost(const Fields& f) {  // map CID HOST UNIX_FOLDER
  if (Page* page = Find(f[1])) browser::MapHostToFolder(page->webView, base::Utf8ToWide(f[2]), base::Utf8ToWide(f[3]));
}

void Navigate(const Fields& f) {  // navigate CID URL
  if (Page* page = Find(f[1])) browser::Navigate(page->webView, base::Utf8ToWide(f[2]));
}

void NavigateToString(const Fields& f) {  // html CID TEXT
  if (Page* page = Find(f[1])) browser::NavigateToString(page->webView, base::Utf8ToWide(f[2]));
}

void ExecuteScript(const Fields& f) {  // script ID CID TEXT
  const std::string id = f[1];
  if (Page* page = Find(f[2])) {
    browser::ExecuteScript(page->webView, base::Utf8ToWide(f[3]), [id](bool ok, const std::u16string& json) {
      sendLine({"done", id, ok ? "ok" : "fail", base::WideToUtf8(json)});
    });
  }
}

void SendInput(const Fields& f) {  // input CID KIND KEYCODE X Y
  using Kind = platform::WindowInput::Kind;
  const std::pair<const char*, Kind> kinds[] = {
      {"keydown", Kind::KeyDown}, {"keyup", Kind::KeyUp}, {"buttondown", Kind::ButtonDown}, {"buttonup", Kind::ButtonUp}};
  Page* page = Find(f[1]);
  if (!page) return;
  for (const auto& [name, kind] : kinds) {
    if (f[2] == name) {
      platform::sim::SendWindowInput(page->window, {kind, Number(f[3]), Number(f[4]), Number(f[5])});
      return;
    }
  }
  Fatal("input of no kind " + f[2]);
}

struct Request {
  const char* verb;
  std::size_t fields;  // the verb included
  void (*play)(const Fields&);
};
constexpr Request kRequests[] = {
    {"environment", 3, &CreateEnvironment},
    {"controller", 6, &CreateController},
    {"close", 2, &CloseController},
    {"bounds", 4, &SetBounds},
    {"visible", 3, &SetVisible},
    {"parent", 3, &SetParent},
    {"map", 4, &MapHost},
    {"navigate", 3, &Navigate},
    {"html", 3, &NavigateToString},
    {"script", 4, &ExecuteScript},
    {"input", 6, &SendInput},
};

}  // namespace

void StartSession(SendLine send) { sendLine = std::move(send); }

void HandleRequest(const Fields& fields) {
  for (const Request& request : kRequests) {
    if (fields[0] != request.verb) continue;
    if (fields.size() != request.fields) {
      Fatal(fields[0] + " with " + std::to_string(fields.size() - 1) + " fields, not " +
            std::to_string(request.fields - 1));
      return;
    }
    request.play(fields);
    return;
  }
  Fatal("unknown request " + fields[0]);
}

void EndSession() {
  for (auto& [id, page] : pages) {
    if (page.controller) Close(page);
  }
  pages.clear();
  if (environment) browser::Release(environment);
  environment = nullptr;
}

}  // namespace relay
