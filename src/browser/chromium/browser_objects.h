// The Chromium backend's browser objects. An environment is one Chromium process; a
// controller and its browser object share one page target (a headless window) attached
// over a flat DevTools session.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "browser/chromium/context_origins.h"
#include "browser/chromium/devtools_connection.h"
#include "browser/chromium/file_streams.h"
#include "browser/chromium/frame_tree.h"
#include "browser/chromium/held_requests.h"
#include "browser/browser.h"
#include "platform/platform.h"

namespace chromium {

struct Target {
  std::shared_ptr<DevToolsConnection> connection;
  std::string targetId;
  std::string session;
  std::string sceneName;  // the host window's name, printed with the page's console
  platform::Window inputWindow = 0;  // the host window whose input the page takes
  bool closed = false;    // Close was called
  bool detached = false;  // the session ended (target gone or browser quit)
  std::optional<browser::PageEnd> end;  // set when the page's renderer or browser went away
  std::vector<std::pair<std::string, std::string>> hostFolders;  // lowercase host, folder (UTF-8)
  std::vector<browser::MessageHandler> messageHandlers;
  std::vector<browser::PageEndHandler> endHandlers;
  std::vector<std::pair<std::string, std::string>> servedTexts;  // address, HTML (UTF-8), of ServeText
  unsigned documentNumber = 0;  // of the latest NavigateToString
  std::string documentText;
  std::unique_ptr<FileStreams> fileStreams;  // opened for the first file too large to send inline
  FrameTree frames;  // the page's frames and their origins, from its Page events
  ContextOrigins contexts;    // the origins of its JavaScript contexts, from its Runtime events
  std::string ownNavigation;  // the address the plug-in last navigated the page to
  HeldRequests heldRequests;  // paused requests whose frame has not committed yet
  Clock::duration heldRequestTimeout = kHeldRequestTimeout;  // refused after this long held
  std::unique_ptr<platform::Timer> heldTimer;                // wakes the pump at the earliest deadline of those

  bool usable() const { return !closed && !detached && !end && connection->alive(); }
  ~Target();  // closes the target when nobody closed it
};

// Routes the session's events to the target: page messages, paused requests, the page's end.
void ListenToTarget(const std::shared_ptr<Target>& target);

// Tells one end handler of a target whose page has ended (see browser::AddPageEndHandler).
void PostPageEnd(const browser::PageEndHandler& handler, browser::PageEnd end);

// Starts a Chromium process with the extra browser arguments and connects to it.
std::shared_ptr<DevToolsConnection> LaunchBrowser(const std::string& browserArguments);

// The environment's connection; when its browser has quit, a new one is started in its place
// (targets of the old one stay dead).
std::shared_ptr<DevToolsConnection> LiveConnection(browser::Environment* environment);

// A creation failed: when its browser has ended, the author is told why (TakeEnvironmentFailure),
// once however many creations that end failed.
void TellFailedCreation(const std::shared_ptr<DevToolsConnection>& connection);
// A creation took longer than its limit while its browser went on answering: it alone failed.
void TellOverdueCreation(const std::string& sceneName, std::chrono::milliseconds limit);

}  // namespace chromium

namespace browser {

struct Environment {
  int refs = 1;
  std::string browserArguments;
  std::shared_ptr<chromium::DevToolsConnection> connection;
};

struct Controller {
  int refs = 1;
  std::shared_ptr<chromium::Target> target;
  WebView* webView = nullptr;  // one reference held by the controller
};

struct WebView {
  int refs = 1;
  std::shared_ptr<chromium::Target> target;
};

}  // namespace browser
