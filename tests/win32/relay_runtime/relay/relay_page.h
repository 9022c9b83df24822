// One controller's page as the relay plays it on the Chromium backend's page target: the
// door makes, sizes, closes it and runs its scripts; everything WebView2 would decide about
// its navigations and requests is played here instead, over the target's DevTools sessions
// (the page's own and one per out-of-process frame), with none of the backend's rules.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "browser/browser.h"
#include "browser/chromium/browser_objects.h"
#include "host_access.h"
#include "relay_session.h"
#include "resource_filters.h"

namespace relay {

// The address the relay serves a NavigateToString text at; the page knows it as about:blank.
inline constexpr char kTextHost[] = "text.relay.invalid";
inline constexpr char kTextSource[] = "about:blank";

struct Mapping {
  std::string folder;  // a Unix path ending in '/'
  HostAccess access;
};

// A request paused in one of the page's sessions.
struct Paused {
  std::string session;
  nlohmann::json params;  // of Fetch.requestPaused
};

struct Page {
  std::string id;
  platform::Window window = 0;
  browser::Controller* controller = nullptr;
  browser::WebView* webView = nullptr;
  std::shared_ptr<chromium::Target> target;
  std::map<std::string, Mapping> mappings;  // by lowercase host
  ResourceFilters filters;
  bool ownNavigationStarted = false;  // the client raised NavigationStarting for the next main frame document
  std::string text;                   // of the latest NavigateToString, served at its number
  unsigned textNumber = 0;
  std::string mainUrl;                              // the main frame's committed document
  std::map<std::string, std::string> frameParents;  // frame id -> parent frame id ("" for the main frame)
  std::map<std::string, std::string> frameOrigins;  // frame id -> committed security origin
  std::map<int, std::string> contextFrames;         // default JavaScript context -> its frame
  std::vector<Paused> awaitingFrame;                // documents of frames not attached yet
  std::vector<std::string> frameSessions;           // the sessions of out-of-process frames
};

// Takes the page's events from the door: from now on the relay plays them.
void WatchPage(const std::shared_ptr<Page>& page);
void ForgetPage(Page& page);  // its frame sessions' handlers go

// The page's paused request, from its first step: NavigationStarting for a document, then
// WebResourceRequested, then the mapped folders, the text, or the network.
void ServePaused(const std::shared_ptr<Page>& page, Paused paused);

// The client's answers to the asks ServePaused sends; false for an id that asked nothing.
bool AnswerNavigation(const std::string& ask, bool go);
bool PassResource(const std::string& ask);     // no response: the request goes on
bool RespondResource(const Fields& response);  // respond ASK STATUS REASON HEADER_LINES BASE64_BODY

}  // namespace relay
