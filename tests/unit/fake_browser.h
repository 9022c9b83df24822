// A scripted stand-in for the browser door (browser/browser.h) for the unit tests. It records
// every call, keeps every object it made (so that tests can read reference counts after the
// last release), and delivers completions and page messages only through the message queue
// (platform::PostTask), as the real backends do.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "browser/browser.h"

namespace browser {

struct Environment {
  int refs = 1;
  std::u16string arguments;
};

struct Controller {
  int refs = 1;
  Environment* environment = nullptr;
  WebView* webView = nullptr;
  platform::Window parent = 0;
  int closeCalls = 0;
  int width = -1;
  int height = -1;
  bool visible = false;
};

struct WebView {
  struct ScriptRun {
    std::u16string script;
    ScriptDone done;
  };
  int refs = 1;
  Controller* controller = nullptr;
  std::vector<std::pair<std::u16string, std::u16string>> mappings;   // host, folder
  std::vector<std::pair<std::u16string, std::u16string>> fileHosts;  // host, folder
  std::vector<MessageHandler> handlers;
  std::vector<PageEndHandler> endHandlers;
  std::vector<std::u16string> navigations;  // URLs
  std::vector<std::u16string> documents;    // texts of NavigateToString
  std::vector<std::pair<std::u16string, std::string>> servedTexts;  // address, HTML of ServeText
  std::vector<ScriptRun> scripts;
};

}  // namespace browser

namespace fake {

struct EnvironmentRequest {
  std::u16string arguments;
  browser::EnvironmentDone done;
};

struct ControllerRequest {
  browser::Environment* environment;
  platform::Window parent;
  browser::ControllerDone done;
};

struct FakeBrowser {
  // Settings a test may change.
  bool runtimeAvailable = true;
  bool canMapHosts = true;
  bool autoComplete = true;                     // creations succeed at the next pump
  std::optional<std::u16string> autoScriptJson;  // when set, every script reports this value
  std::u16string environmentFailure;             // what TakeEnvironmentFailure tells, once

  // What the scene code asked for.
  std::vector<EnvironmentRequest> environmentRequests;
  std::vector<ControllerRequest> controllerRequests;
  int overReleases = 0;  // releases of objects that had no reference left

  // Every object ever made, in order.
  std::vector<std::unique_ptr<browser::Environment>> environments;
  std::vector<std::unique_ptr<browser::Controller>> controllers;
  std::vector<std::unique_ptr<browser::WebView>> webViews;
};

FakeBrowser& Fake();
void ResetFake();

// Answer request `index` at the next pump; a success brings a new object.
void CompleteEnvironment(std::size_t index, bool ok);
void CompleteController(std::size_t index, bool ok);

// A page message at the next pump: a string, or std::nullopt for one that is not a string.
void PostPageMessage(browser::WebView* webView, std::optional<std::u16string> text);

// The page's end at the next pump, told to every end handler.
void EndPage(browser::WebView* webView, browser::PageEnd end);

// The value of script `index` of a browser at the next pump.
void FinishScript(browser::WebView* webView, std::size_t index, bool ok, const std::u16string& json);

}  // namespace fake
