// The filters of WebResourceRequested as WebView2 documents them: a URI in which `*` stands
// for any run of characters, and a resource context, COREWEBVIEW2_WEB_RESOURCE_CONTEXT
// (ALL 0 takes every context). An event is raised for a request that one filter takes.
#pragma once

#include <string>
#include <vector>

namespace relay {

// The COREWEBVIEW2_WEB_RESOURCE_CONTEXT of a paused request's DevTools resource type (OTHER 16
// for a type WebView2 names no context for). Chromium pauses fetch() and XMLHttpRequest alike
// as "XHR": such a request is XML_HTTP_REQUEST 7, and a FETCH 8 filter takes it too.
int ResourceContextOf(const std::string& resourceType);

bool UriMatches(const std::string& pattern, const std::string& uri);

class ResourceFilters {
 public:
  void Add(const std::string& uri, int context);
  void Remove(const std::string& uri, int context);  // one that was added; no-op otherwise
  bool Takes(const std::string& uri, const std::string& resourceType) const;

 private:
  struct Filter {
    std::string uri;
    int context;
  };
  std::vector<Filter> filters_;
};

}  // namespace relay
