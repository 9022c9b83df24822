#include <optional>

#include "base/utf.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/page_bridge.h"
#include "browser/chromium/page_console.h"
#include "browser/chromium/request_server.h"
#include "browser/files/url_parts.h"
#include "platform/platform.h"

namespace chromium {

using browser_files::SameAddress;

namespace {

// A message from a document that is not one of the scene's own is dropped.
void DeliverPageMessage(const Target& target, const nlohmann::json& params) {
  if (!IsSceneOrigin(target, target.contexts.OriginOf(params.value("executionContextId", 0)))) return;
  // "s" and the text for a string; anything else is a message that is not a string.
  const std::string payload = params.value("payload", "");
  std::optional<std::u16string> text;
  if (!payload.empty() && payload[0] == 's') text = base::Utf8ToWide(payload.substr(1));
  for (const browser::MessageHandler& handler : target.messageHandlers) {
    platform::PostTask([handler, text] { handler(text ? &*text : nullptr); });
  }
}

// The renderer died (crashed, killed, out of memory) or its session was taken away: the
// target's unanswered commands fail, then its end handlers are told, once. A crashed target's
// late replies (Chromium answers them only when it reloads the page) find nothing waiting.
void EndPage(Target& target, browser::PageEnd end) {
  if (target.end || target.closed) return;
  target.end = end;
  target.connection->FailSession(target.session);
  for (const browser::PageEndHandler& handler : target.endHandlers) PostPageEnd(handler, end);
}

// The main frame committed a document at another address than the plug-in's own navigation:
// one that made no request to refuse (about:blank, a javascript: address).
bool LeftOwnDocument(const Target& target, const std::string& method, const nlohmann::json& params) {
  const nlohmann::json frame = params.value("frame", nlohmann::json::object());
  return method == "Page.frameNavigated" && frame.value("id", "") == target.targetId && !target.ownNavigation.empty() &&
         !SameAddress(frame.value("url", ""), target.ownNavigation);
}

bool IsRendererGone(const std::string& method) {
  return method == "Inspector.targetCrashed" || method == "Inspector.detached";
}

}  // namespace

void PostPageEnd(const browser::PageEndHandler& handler, browser::PageEnd end) {
  platform::PostTask([handler, end] { handler(end); });
}

Target::~Target() {
  connection->RemoveSession(session);
  if (!closed && !detached && connection->alive()) {
    connection->Send("Target.closeTarget", {{"targetId", targetId}}, "");
  }
}

void ListenToTarget(const std::shared_ptr<Target>& target) {
  std::weak_ptr<Target> weak = target;
  target->connection->SetSessionHandler(target->session, [weak](const std::string& method, const nlohmann::json& params) {
    std::shared_ptr<Target> self = weak.lock();
    if (!self) return;
    if (self->contexts.Track(method, params)) return;
    if (self->frames.Track(method, params)) {
      if (LeftOwnDocument(*self, method, params)) EndPage(*self, browser::PageEnd::kLeftOwnDocument);
      if (!self->heldRequests.empty()) ServeHeldRequests(*self);
    } else if (method == "Fetch.requestPaused") {
      ServePausedRequest(*self, params);
    } else if (method == "Runtime.bindingCalled" && params.value("name", "") == kMessageBinding) {
      DeliverPageMessage(*self, params);
    } else if (IsRendererGone(method)) {
      EndPage(*self, browser::PageEnd::kRendererGone);
    } else if (method == "Target.detachedFromTarget") {
      self->detached = true;
      self->connection->RemoveSession(self->session);
      EndPage(*self, self->connection->alive() ? browser::PageEnd::kRendererGone : browser::PageEnd::kBrowserGone);
    } else {
      ReportPageEvent(self->sceneName, method, params);
    }
  });
}

}  // namespace chromium
