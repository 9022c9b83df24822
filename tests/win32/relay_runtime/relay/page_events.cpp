// The page's DevTools events as the relay plays them: every session of the page (its own, and
// one auto-attached for each out-of-process frame, paused until its requests are intercepted)
// pauses each request for ServePaused and tells its frames; the page's own session tells its
// JavaScript contexts, page messages, console and end. Only the main frame's document posts to
// the web view, as only a top-level document reaches ICoreWebView2's WebMessageReceived.
#include <algorithm>

#include "browser/chromium/page_bridge.h"
#include "browser/chromium/page_console.h"
#include "browser/files/url_parts.h"
#include "relay_page.h"

namespace relay {
namespace {

using nlohmann::json;

void AttachFrameSessions(const Page& page, const std::string& session) {
  page.target->connection->Send("Target.setAutoAttach",
                                {{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}}, session);
}

void OnFrameAttached(const std::shared_ptr<Page>& page, const json& params) {
  const std::string frame = params.value("frameId", "");
  const std::string parent = params.value("parentFrameId", "");
  if (page->frameParents.count(frame)) return;  // an out-of-process frame, attached again in its session
  page->frameParents[frame] = parent;
  if (parent == page->target->targetId) Send({"frame", page->id, frame});  // FrameCreated
  std::vector<Paused> waiting;
  waiting.swap(page->awaitingFrame);
  for (Paused& paused : waiting) ServePaused(page, std::move(paused));
}

void OnFrameNavigated(Page& page, const json& params) {
  const json& frame = params.at("frame");
  const std::string id = frame.value("id", "");
  page.frameOrigins[id] = frame.value("securityOrigin", "");
  if (!page.frameParents.count(id)) page.frameParents[id] = frame.value("parentId", "");
  if (id == page.target->targetId) page.mainUrl = frame.value("url", "");
}

void OnFrameDetached(Page& page, const json& params) {
  if (params.value("reason", "") == "swap") return;  // it goes on in another process
  const std::string frame = params.value("frameId", "");
  page.frameParents.erase(frame);
  page.frameOrigins.erase(frame);
}

// The source WebView2 names for the main frame's document.
std::string MainSource(const Page& page) {
  const browser_files::UrlParts parts = browser_files::SplitUrl(page.mainUrl);
  return parts.host == kTextHost ? kTextSource : page.mainUrl;
}

// "s" and the text for a string; anything else is a message that is not a string.
void OnBinding(const Page& page, const json& params) {
  if (params.value("name", "") != chromium::kMessageBinding) return;
  const auto context = page.contextFrames.find(params.value("executionContextId", 0));
  if (context == page.contextFrames.end() || context->second != page.target->targetId) return;
  const std::string payload = params.value("payload", "");
  if (!payload.empty() && payload[0] == 's') {
    Send({"message", page.id, MainSource(page), "string", payload.substr(1)});
  } else {
    Send({"message", page.id, MainSource(page), "other"});
  }
}

bool TrackContexts(Page& page, const std::string& method, const json& params) {
  if (method == "Runtime.executionContextCreated") {
    const json& context = params.at("context");
    const json aux = context.value("auxData", json::object());
    if (aux.value("isDefault", false)) page.contextFrames[context.value("id", 0)] = aux.value("frameId", "");
  } else if (method == "Runtime.executionContextDestroyed") {
    page.contextFrames.erase(params.value("executionContextId", 0));
  } else if (method == "Runtime.executionContextsCleared") {
    page.contextFrames.clear();
  } else {
    return false;
  }
  return true;
}

// The renderer or the browser went: the door's scripts of the page fail, the client is told.
void EndPage(Page& page, browser::PageEnd end) {
  chromium::Target& target = *page.target;
  if (target.end || target.closed) return;
  target.end = end;
  target.connection->FailSession(target.session);
  Send({"ended", page.id, end == browser::PageEnd::kBrowserGone ? "browser" : "renderer"});
}

void OnFrameSession(const std::shared_ptr<Page>& page, const json& params);

// Events every session of the page tells; false for the others.
bool OnAnySession(const std::shared_ptr<Page>& page, const std::string& session, const std::string& method,
                  const json& params) {
  if (method == "Fetch.requestPaused") {
    ServePaused(page, {session, params});
  } else if (method == "Page.frameAttached") {
    OnFrameAttached(page, params);
  } else if (method == "Page.frameNavigated") {
    OnFrameNavigated(*page, params);
  } else if (method == "Page.frameDetached") {
    OnFrameDetached(*page, params);
  } else if (method == "Target.attachedToTarget") {
    OnFrameSession(page, params);
  } else {
    return false;
  }
  return true;
}

void OnFrameSession(const std::shared_ptr<Page>& page, const json& params) {
  const std::string session = params.value("sessionId", "");
  const std::shared_ptr<chromium::DevToolsConnection>& connection = page->target->connection;
  std::weak_ptr<Page> weak = page;
  connection->SetSessionHandler(session, [weak, session](const std::string& method, const json& event) {
    const std::shared_ptr<Page> self = weak.lock();
    if (!self) return;
    if (method == "Target.detachedFromTarget") {
      self->target->connection->RemoveSession(session);
      auto& sessions = self->frameSessions;
      sessions.erase(std::remove(sessions.begin(), sessions.end(), session), sessions.end());
      return;
    }
    OnAnySession(self, session, method, event);
  });
  page->frameSessions.push_back(session);
  connection->Send("Fetch.enable", {{"patterns", json::array({{{"urlPattern", "*"}, {"requestStage", "Request"}}})}},
                   session);
  connection->Send("Page.enable", json::object(), session);
  AttachFrameSessions(*page, session);
  connection->Send("Runtime.runIfWaitingForDebugger", json::object(), session);
}

}  // namespace

void WatchPage(const std::shared_ptr<Page>& page) {
  chromium::Target& target = *page->target;
  std::weak_ptr<Page> weak = page;
  target.connection->SetSessionHandler(target.session, [weak](const std::string& method, const json& params) {
    const std::shared_ptr<Page> self = weak.lock();
    if (!self) return;
    chromium::Target& watched = *self->target;
    if (OnAnySession(self, watched.session, method, params) || TrackContexts(*self, method, params)) return;
    if (method == "Runtime.bindingCalled") {
      OnBinding(*self, params);
    } else if (method == "Inspector.targetCrashed" || method == "Inspector.detached") {
      EndPage(*self, browser::PageEnd::kRendererGone);
    } else if (method == "Target.detachedFromTarget") {
      watched.detached = true;
      watched.connection->RemoveSession(watched.session);
      EndPage(*self, watched.connection->alive() ? browser::PageEnd::kRendererGone : browser::PageEnd::kBrowserGone);
    } else {
      chromium::ReportPageEvent(watched.sceneName, method, params);
    }
  });
  AttachFrameSessions(*page, target.session);
}

void ForgetPage(Page& page) {
  for (const std::string& session : page.frameSessions) page.target->connection->RemoveSession(session);
  page.frameSessions.clear();
}

}  // namespace relay
