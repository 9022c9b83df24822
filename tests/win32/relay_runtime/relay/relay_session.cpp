/*
 * Looks a request's verb up in kRequests and calls its function, which for a controller's request
 * finds the page by id and drives the browser, the simulated window or the page's navigation
 * state. The sender, the single environment and the page table are shared by all of them, so
 * StartSession comes before the first request and a ready environment before the first controller.
 * Creation and scripts answer from callbacks with a done line carrying the request's ID; the other
 * requests send no done line.
 */
#include "relay_session.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "base/ascii.h"
#include "base/utf.h"
#include "browser/browser.h"
#include "browser/files/url_parts.h"
#include "platform/posix/sim.h"
#include "relay_page.h"

namespace relay {
namespace {

SendLine sendLine;
browser::Environment* environment = nullptr;
std::map<std::string, std::shared_ptr<Page>> pages;  // by controller id; one without controller is being made

void Fatal(const std::string& reason) { sendLine({"fatal", reason}); }

// A page counts as open only once its webView is set, so naming a controller that is still being
// made is as fatal as naming an unknown one. The pointer is borrowed from pages and must not be
// used after its entry is erased.
Page* Find(const std::string& id) {
  const auto found = pages.find(id);
  if (found == pages.end() || !found->second->webView) {
    Fatal("no open controller " + id);
    return nullptr;
  }
  return found->second.get();
}

// Text that does not start with a number gives 0, without an error.
int Number(const std::string& text) { return std::atoi(text.c_str()); }

void CreateEnvironment(const Fields& f) {  // environment ID ARGUMENTS
  const std::string id = f[1];
  // One environment serves the whole session: a later request is answered at once and its
  // arguments are not looked at.
  if (environment) {
    sendLine({"done", id, "ok"});
    return;
  }
  browser::CreateEnvironment(base::Utf8ToWide(f[2]), [id](bool ok, browser::Environment* made) {
    // A failure leaves environment null, so a later request tries again.
    if (ok) environment = made;
    sendLine({"done", id, ok ? "ok" : "fail", ok ? "" : base::WideToUtf8(browser::TakeEnvironmentFailure())});
  });
}

void CreateController(const Fields& f) {  // controller ID CID WIDTH HEIGHT NAME
  const std::string id = f[1];
  const std::string cid = f[2];
  if (!environment || pages.count(cid)) {
    Fatal("controller " + cid + " asked for " + (environment ? "twice" : "without an environment"));
    return;
  }
  auto page = std::make_shared<Page>();
  page->id = cid;
  page->window = platform::sim::CreateHostWindow(Number(f[3]), Number(f[4]));
  platform::sim::SetHostWindowName(page->window, f[5]);
  // Entered before creation finishes, so that a second request for the same id is refused while
  // the first is still under way.
  pages[cid] = page;
  browser::CreateController(environment, page->window, [id, page](bool ok, browser::Controller* controller) {
    // No controller exists to close here, so the window is destroyed directly. The callback's own
    // page pointer keeps page->id valid through the erase, after which the id can be asked for
    // again.
    if (!ok) {
      platform::sim::DestroyHostWindow(page->window);
      pages.erase(page->id);
      sendLine({"done", id, "fail"});
      return;
    }
    page->controller = controller;
    page->webView = browser::GetWebView(controller);
    page->target = controller->target;
    // The events are taken before the client hears ok, so its first navigation finds the relay
    // already watching. WatchPage comes after the target is set.
    WatchPage(page);
    sendLine({"done", id, "ok"});
  });
}

// The frame sessions' handlers go first and the window that hosted the browser goes last. The
// entry in pages stays, because EndSession calls this while iterating over the table; the callers
// remove it.
void Close(Page& page) {
  ForgetPage(page);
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
    // The page keeps its one simulated window: a new parent is played by renaming it and handing
    // the same window over again.
    platform::sim::SetHostWindowName(page->window, f[2]);
    browser::SetParentWindow(page->controller, page->window);
  }
}

void SetVisible(const Fields& f) {  // visible CID 0|1
  if (Page* page = Find(f[1])) browser::SetVisible(page->controller, f[2] == "1");
}

void MapHost(const Fields& f) {  // map CID HOST UNIX_FOLDER ACCESS
  Page* page = Find(f[1]);
  if (!page) return;
  const std::optional<HostAccess> access = HostAccessOf(f[4]);
  if (!access) {
    Fatal("map with the access kind " + f[4] + ", which WebView2 does not define");
    return;
  }
  // Mapping a host again, in whatever ASCII case, replaces its folder and access.
  page->mappings[base::LowerAscii(f[2])] = {f[3], *access};
}

void Filter(const Fields& f) {  // filter CID add|remove URI CONTEXT
  Page* page = Find(f[1]);
  if (!page) return;
  if (f[2] == "add") {
    page->filters.Add(f[3], Number(f[4]));
  } else {
    page->filters.Remove(f[3], Number(f[4]));
  }
}

// The client raised NavigationStarting for these as it sent them: the main frame's document
// request that an http(s) address makes is theirs. An address that makes none (about:, data:)
// leaves nothing to take, and one that failed at once took nothing.
void NavigateOwn(Page& page, const std::string& url) {
  if (!page.target->usable()) return;
  const std::string scheme = browser_files::SplitUrl(url).scheme;
  // Set before the command goes out, since the document's request can pause before the reply
  // comes. An about: address sets it to false, which also clears a mark left by an earlier
  // navigation.
  page.ownNavigationStarted = scheme == "https" || scheme == "http";
  // The reply may come after the page has closed; the weak pointer then finds nothing, and a
  // pending reply does not keep the page alive. The lookup inserts nothing, because the callers
  // got this page from the same table through Find.
  std::weak_ptr<Page> weak = pages[page.id];
  page.target->connection->Send("Page.navigate", {{"url", url}}, page.target->session,
                                [weak](bool ok, const nlohmann::json& reply) {
                                  const std::shared_ptr<Page> navigated = weak.lock();
                                  if (navigated && (!ok || reply.contains("errorText"))) {
                                    navigated->ownNavigationStarted = false;
                                  }
                                });
}

void Navigate(const Fields& f) {  // navigate CID URL
  if (Page* page = Find(f[1])) NavigateOwn(*page, f[2]);
}

void NavigateToString(const Fields& f) {  // html CID TEXT
  Page* page = Find(f[1]);
  if (!page) return;
  page->text = f[2];
  // Counting up gives each text an address of its own: the page's third text is asked for as
  // /3.html. The scheme is https, so NavigateOwn marks the navigation as the client's own.
  NavigateOwn(*page, std::string("https://") + kTextHost + "/" + std::to_string(++page->textNumber) + ".html");
}

void AnswerNavigation(const Fields& f) {  // navigation ASK go|cancel
  // The relay:: prefix reaches the function of relay_page.h; the bare name would mean this one and
  // its different parameters. Any decision other than "go" cancels.
  if (!relay::AnswerNavigation(f[1], f[2] == "go")) Fatal("navigation answers " + f[1] + ", which was never asked");
}

void PassResource(const Fields& f) {  // pass ASK
  if (!relay::PassResource(f[1])) Fatal("pass answers " + f[1] + ", which was never asked");
}

void RespondResource(const Fields& f) {  // respond ASK STATUS REASON HEADER_LINES BASE64_BODY
  if (!relay::RespondResource(f)) Fatal("respond answers " + f[1] + ", which was never asked");
}

void ExecuteScript(const Fields& f) {  // script ID CID TEXT
  // Copied into the callback, so the done line does not depend on the request's fields still being
  // there.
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

// The field count is exact and is checked before play runs, which is why the functions index their
// fields unchecked: 3 for environment means f[0] to f[2] exist. A new verb needs a count one above
// the highest index its function reads.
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
    {"map", 5, &MapHost},
    {"filter", 5, &Filter},
    {"navigation", 3, &AnswerNavigation},
    {"pass", 2, &PassResource},
    {"respond", 6, &RespondResource},
    {"navigate", 3, &Navigate},
    {"html", 3, &NavigateToString},
    {"script", 4, &ExecuteScript},
    {"input", 6, &SendInput},
};

}  // namespace

void StartSession(SendLine send) { sendLine = std::move(send); }

void Send(const Fields& fields) { sendLine(fields); }

// The fields must not be empty. wire::Fields gives at least one even for an empty line, which then
// ends as an unknown request.
void HandleRequest(const Fields& fields) {
  for (const Request& request : kRequests) {
    if (fields[0] != request.verb) continue;
    if (fields.size() != request.fields) {
      // The message leaves the verb out of both counts: bounds with only an id and a width is
      // reported as 2 fields, not 3.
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
    // A page still being made has no controller and is skipped. The environment is released only
    // after the controllers made from it.
    if (page->controller) Close(*page);
  }
  pages.clear();
  if (environment) browser::Release(environment);
  environment = nullptr;
}

}  // namespace relay
