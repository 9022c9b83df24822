// The door's browser objects: host mappings, page messages, navigation and scripts.
#include <memory>

#include "base/ascii.h"
#include "base/utf.h"
#include "browser/chromium/browser_objects.h"
#include "browser/chromium/page_console.h"
#include "browser/chromium/request_server.h"
#include "browser/chromium/script_value.h"
#include "browser/chromium/settings.h"
#include "browser/files/url_parts.h"
#include "platform/platform.h"

namespace browser {
namespace {

using chromium::Target;
using nlohmann::json;

// Hands the result to the caller through PostTask, so done never runs inside ExecuteScript or a
// reply callback. The task holds its own copies of done and of the converted text, because the
// reply is gone by the time it runs. An empty done posts nothing.
void PostScriptDone(const ScriptDone& done, bool ok, const std::string& json) {
  if (!done) return;
  platform::PostTask([done, ok, text = base::Utf8ToWide(json)] { done(ok, text); });
}

// Frees every object the page holds under one group name with a single command, so callers need
// not know the ids. No reply is awaited.
void ReleaseObjects(const std::shared_ptr<Target>& target, const std::string& group) {
  target->connection->Send("Runtime.releaseObjectGroup", {{"objectGroup", group}}, target->session);
}

// A plain value leaves nothing behind in the page; an object or a thrown exception does.
bool LeftRemoteObjects(const json& reply) {
  return reply.contains("exceptionDetails") || reply.value("result", json::object()).contains("objectId");
}

// Asks the page for the JSON text of a result object.
void StringifyInPage(const std::shared_ptr<Target>& target, const std::string& objectId, const std::string& group,
                     const ScriptDone& done) {
  // Second step for a result that is an object: the page turns it into text itself, and
  // returnByValue brings that text back in the reply.
  target->connection->Send(
      "Runtime.callFunctionOn",
      {{"objectId", objectId}, {"functionDeclaration", chromium::kStringifyFunction}, {"returnByValue", true}},
      target->session, [target, group, done](bool ok, const json& reply) {
        // The object had to stay alive until this reply. It is released first, so the failing path
        // below lets it go as well.
        ReleaseObjects(target, group);
        // A failed call, or a reply without a value, becomes JSON null here and ends as a failure
        // in the string check.
        const json value = ok ? reply.value("result", json::object()).value("value", json()) : json();
        if (!value.is_string()) {
          PostScriptDone(done, false, "");
          return;
        }
        PostScriptDone(done, true, value.get<std::string>());
      });
}

}  // namespace

// The answer comes from one setting and ignores the web view, so it is the same for each of them.
bool CanMapHosts(WebView*) { return !chromium::HostMappingDisabled(); }

void MapHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  auto& folders = webView->target->hostFolders;
  // Stored in lowercase, as SplitUrl gives the host of a request, so "Scene.Example" and
  // "scene.example" share one entry.
  const std::string name = base::LowerAscii(base::WideToUtf8(host));
  // Drops an earlier entry of the same host, so each host has one folder and the latest mapping
  // counts.
  folders.erase(std::remove_if(folders.begin(), folders.end(), [&](const auto& entry) { return entry.first == name; }),
                folders.end());
  folders.emplace_back(name, base::WideToUtf8(folder));
}

// The request server answers every mapped host to the scene's own frames alone.
void MapFileHostToFolder(WebView* webView, const std::u16string& host, const std::u16string& folder) {
  MapHostToFolder(webView, host, folder);
}

void AddMessageHandler(WebView* webView, MessageHandler handler) {
  webView->target->messageHandlers.push_back(std::move(handler));
}

void AddPageEndHandler(WebView* webView, PageEndHandler handler) {
  // A page that has already ended is reported to a late handler too, through PostPageEnd. The
  // handler joins the list either way.
  const std::shared_ptr<Target>& target = webView->target;
  if (target->end) chromium::PostPageEnd(handler, *target->end);
  target->endHandlers.push_back(std::move(handler));
}

void ServeText(WebView* webView, const std::u16string& url, const std::string& html) {
  auto& texts = webView->target->servedTexts;
  const std::string address = base::WideToUtf8(url);
  for (auto& [known, text] : texts) {
    if (browser_files::SameAddress(known, address)) {
      text = html;
      return;
    }
  }
  texts.emplace_back(address, html);
}

void Navigate(WebView* webView, const std::u16string& url) {
  const std::shared_ptr<Target>& target = webView->target;
  target->ownNavigation = base::WideToUtf8(url);  // the one main frame document a scene host answers
  // The address is recorded above even when the target cannot be used; only the command is left
  // out. It is also recorded before the command goes out, so it is in place when the page asks for
  // the document.
  if (!target->usable()) return;
  target->connection->Send("Page.navigate", {{"url", target->ownNavigation}}, target->session);
}

void NavigateToString(WebView* webView, const std::u16string& html) {
  // A fresh document, served from memory at an address of its own.
  const std::shared_ptr<Target>& target = webView->target;
  target->documentText = base::WideToUtf8(html);
  // Counting up gives each document a different address: after number 4 the next one is "/5.html"
  // on the document host.
  ++target->documentNumber;
  const std::string url =
      std::string("https://") + chromium::kDocumentHost + "/" + std::to_string(target->documentNumber) + ".html";
  target->ownNavigation = url;
  if (!target->usable()) return;
  target->connection->Send("Page.navigate", {{"url", url}}, target->session);
}

// Evaluates the script and reports its value as JSON text. A plain value is answered from the
// first reply, while an object takes a second trip through StringifyInPage. Where done is given,
// each path reports through PostScriptDone.
void ExecuteScript(WebView* webView, const std::u16string& script, ScriptDone done) {
  std::shared_ptr<Target> target = webView->target;
  if (!target->usable()) {
    PostScriptDone(done, false, "");
    return;
  }
  // One counter serves all web views, so no two runs share a group and releasing one leaves the
  // objects of another alone. The first run uses "veyra-script-1".
  static unsigned runs = 0;
  const std::string group = "veyra-script-" + std::to_string(++runs);
  // With returnByValue off, an object comes back as an id instead of a copy. With awaitPromise
  // off, a promise is itself the result and is not waited for.
  json evaluate = {{"expression", base::WideToUtf8(script)},
                   {"objectGroup", group},
                   {"returnByValue", false},
                   {"awaitPromise", false}};
  target->connection->Send("Runtime.evaluate", std::move(evaluate), target->session,
                           [target, group, done](bool ok, const json& reply) {
                             if (!ok) {
                               PostScriptDone(done, false, "");
                               return;
                             }
                             // A thrown exception is reported under the scene's name, but does not
                             // by itself make the run a failure: the reply is read on as usual.
                             if (reply.contains("exceptionDetails")) {
                               chromium::ReportScriptException(target->sceneName, reply["exceptionDetails"]);
                             }
                             std::optional<std::string> text = chromium::ScriptValueJson(reply);
                             // Without done nobody wants the text, so an object is released and
                             // not stringified. The "null" can only stand in for that case, where
                             // PostScriptDone does nothing.
                             if (text || !done) {
                               if (LeftRemoteObjects(reply)) ReleaseObjects(target, group);
                               PostScriptDone(done, true, text.value_or("null"));
                               return;
                             }
                             // From here StringifyInPage owns both the release of the group and
                             // the call of done.
                             StringifyInPage(target, reply.at("result").value("objectId", ""), group, done);
                           });
}

}  // namespace browser
