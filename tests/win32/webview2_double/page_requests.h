// The requests a page's documents make, played as the browser makes them and as WebView2
// answers them:
// - the Origin header as the browser sends it: a read by script (fetch) names the document's
//   origin when it is another's than the address's ("null" for an opaque one), a DOM load
//   (img) names none;
// - a request that a WebResourceRequested filter takes (its address with "*" for any run of
//   characters, its context or ALL) raises the event; a response put there is the answer;
// - otherwise a host mapped to a folder answers by its access kind: its own documents always;
//   another origin's DOM load with ALLOW or DENY_CORS, its read by script with ALLOW alone
//   (as if the host sent "Access-Control-Allow-Origin: *"); DENY answers no other origin;
// - the document reads a response of another origin only with CORS permission for its own
//   origin (or "*"); a DOM load takes any response that is a success; a body that is not as
//   long as its Content-Length fails.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "web_resources.h"

namespace webview2_double {

constexpr int kAllContexts = 0;

struct FolderMapping {
  std::wstring folder;  // ending in a backslash
  int access = 0;       // COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND
};
using FolderMappings = std::map<std::wstring, FolderMapping>;  // by lowercase host

struct ResourceFilter {
  std::wstring uri;
  int context = kAllContexts;
};

// The file an address of a mapped host names, or empty when its host is not mapped.
std::wstring MappedFile(const FolderMappings& folders, const std::wstring& url);

// "https://host" of an address, lowercase; "null" for one that has no host (about:blank).
std::wstring OriginOf(const std::wstring& url);

// Plays one request "KIND ADDRESS" of a document of origin `documentOrigin`; `raise` raises
// WebResourceRequested. `done` gets the log line of what the document got.
void MakePageRequest(const std::wstring& request, const std::wstring& documentOrigin,
                     const std::vector<ResourceFilter>& filters, const FolderMappings& folders,
                     const std::function<void(ResourceRequest, ResourceAnswer)>& raise,
                     const std::function<void(const std::string& line)>& done);

// Plays the request of a main frame navigation to `url` (context DOCUMENT): a filter that takes
// it raises WebResourceRequested, and `done` gets the plug-in's response; nothing when no filter
// takes it or the plug-in put none (a mapped folder or the network answers then).
void MakeDocumentRequest(const std::wstring& url, const std::vector<ResourceFilter>& filters,
                         const std::function<void(ResourceRequest, ResourceAnswer)>& raise, ResourceAnswer done);

}  // namespace webview2_double
