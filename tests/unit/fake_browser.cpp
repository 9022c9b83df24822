/*
 * Implements the browser functions over one shared FakeBrowser state, reached through Fake(). A
 * creation call stores its request with the callback; the matching Complete function posts a task
 * that builds the object and runs the callback, and with autoComplete set the creation call does
 * this itself. Plain calls write their arguments into the object passed in, where a test reads
 * them. Handlers and script callbacks run from posted tasks, so a test has to pump the queue
 * before it sees their effect.
 */
#include "fake_browser.h"

#include "platform/posix/sim.h"

namespace fake {

FakeBrowser& Fake() {
  static FakeBrowser* state = new FakeBrowser;  // outlives the scene table's teardown
  return *state;
}

// Assigning a new state destroys the objects the old one owned. Pointers taken earlier, also those
// captured by tasks still in the queue, must not be used after this.
void ResetFake() { Fake() = FakeBrowser(); }

namespace {

// Frees nothing. With refs at 1, two releases give 0 and then one over-release: the count stays at
// 0 and never goes negative.
template <typename T>
void Drop(T* object) {
  if (object->refs <= 0) {
    ++Fake().overReleases;
    return;
  }
  --object->refs;
}

// The vector holds unique_ptrs, so the returned address stays valid when later environments make
// the vector grow.
browser::Environment* NewEnvironment(const std::u16string& arguments) {
  Fake().environments.push_back(std::make_unique<browser::Environment>());
  Fake().environments.back()->arguments = arguments;
  return Fake().environments.back().get();
}

browser::Controller* NewController(browser::Environment* environment, platform::Window parent) {
  Fake().controllers.push_back(std::make_unique<browser::Controller>());
  Fake().webViews.push_back(std::make_unique<browser::WebView>());
  browser::Controller* controller = Fake().controllers.back().get();
  browser::WebView* webView = Fake().webViews.back().get();
  controller->environment = environment;
  controller->parent = parent;
  controller->webView = webView;
  webView->controller = controller;
  webView->refs = 0;  // held by the controller until someone asks for it
  return controller;
}

}  // namespace

// The request is copied, since the vector may reallocate before the task runs. The environment is
// built inside the task, so it does not exist until the pump. An index without a request throws
// from at() here, not in the task.
void CompleteEnvironment(std::size_t index, bool ok) {
  EnvironmentRequest request = Fake().environmentRequests.at(index);
  platform::PostTask([request, ok] { request.done(ok, ok ? NewEnvironment(request.arguments) : nullptr); });
}

void CompleteController(std::size_t index, bool ok) {
  ControllerRequest request = Fake().controllerRequests.at(index);
  platform::PostTask(
      [request, ok] { request.done(ok, ok ? NewController(request.environment, request.parent) : nullptr); });
}

// The task owns the text, and handlers get a pointer into that copy, valid only during the call;
// std::nullopt becomes a null pointer. The handler list is read when the task runs, so a handler
// added after the post still gets the message.
void PostPageMessage(browser::WebView* webView, std::optional<std::u16string> text) {
  platform::PostTask([webView, text] {
    for (const browser::MessageHandler& handler : webView->handlers) handler(text ? &*text : nullptr);
  });
}

void EndPage(browser::WebView* webView, browser::PageEnd end) {
  platform::PostTask([webView, end] {
    for (const browser::PageEndHandler& handler : webView->endHandlers) handler(end);
  });
}

void FinishScript(browser::WebView* webView, std::size_t index, bool ok, const std::u16string& json) {
  // Copied out, so the task does not depend on the scripts vector staying in place. A script run
  // without a callback posts nothing.
  browser::ScriptDone done = webView->scripts.at(index).done;
  if (!done) return;
  platform::PostTask([done, ok, json] { done(ok, json); });
}

}  // namespace fake

namespace browser {

using fake::Fake;

void AddRef(Environment* object) { ++object->refs; }
void AddRef(Controller* object) { ++object->refs; }
void AddRef(WebView* object) { ++object->refs; }
void Release(Environment* object) { fake::Drop(object); }
void Release(Controller* object) { fake::Drop(object); }
void Release(WebView* object) { fake::Drop(object); }

bool RuntimeAvailable() { return Fake().runtimeAvailable; }

void CreateEnvironment(const std::u16string& browserArguments, EnvironmentDone done) {
  Fake().environmentRequests.push_back({browserArguments, std::move(done)});
  // The request just pushed is the last one, hence size() - 1.
  if (Fake().autoComplete) fake::CompleteEnvironment(Fake().environmentRequests.size() - 1, true);
}

std::u16string TakeEnvironmentFailure() {
  std::u16string failure;
  // The swap leaves the stored text empty, so a second call returns an empty string.
  failure.swap(Fake().environmentFailure);
  return failure;
}

void CreateController(Environment* environment, platform::Window parent, ControllerDone done) {
  Fake().controllerRequests.push_back({environment, parent, std::move(done)});
  if (Fake().autoComplete) fake::CompleteController(Fake().controllerRequests.size() - 1, true);
}

// Adds a reference for the caller, who has to release it: a new view starts at 0, so the first
// call makes it 1.
WebView* GetWebView(Controller* controller) {
  ++controller->webView->refs;
  return controller->webView;
}

void SetBounds(Controller* controller, int width, int height) {
  controller->width = width;
  controller->height = height;
}

void SetVisible(Controller* controller, bool visible) { controller->visible = visible; }
// Parking has no field of its own: it writes the inverse into visible, so the later of SetVisible
// and SetParked wins.
void SetParked(Controller* controller, bool parked) { controller->visible = !parked; }
void SetParentWindow(Controller* controller, platform::Window parent) { controller->parent = parent; }
void Close(Controller* controller) { ++controller->closeCalls; }

bool CanMapHosts(WebView*) { return Fake().canMapHosts; }

void MapHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  webView->mappings.emplace_back(host, folder);
}

void MapFileHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  webView->fileHosts.emplace_back(host, folder);
}

void AddMessageHandler(WebView* webView, MessageHandler handler) { webView->handlers.push_back(std::move(handler)); }
void AddPageEndHandler(WebView* webView, PageEndHandler handler) { webView->endHandlers.push_back(std::move(handler)); }
void ServeText(WebView* webView, const std::u16string& url, const std::string& html) {
  webView->servedTexts.emplace_back(url, html);
}
void Navigate(WebView* webView, const std::u16string& url) { webView->navigations.push_back(url); }
void NavigateToString(WebView* webView, const std::u16string& html) { webView->documents.push_back(html); }

void ExecuteScript(WebView* webView, const std::u16string& script, ScriptDone done) {
  // done is copied, not moved, because the automatic answer below needs it too. That answer takes
  // its JSON now, so changing autoScriptJson before the pump does not alter it.
  webView->scripts.push_back({script, done});
  if (Fake().autoScriptJson && done) {
    platform::PostTask([done, json = *Fake().autoScriptJson] { done(true, json); });
  }
}

}  // namespace browser
