/*
 * Decides whether a request is one the client asked to see: the DevTools resource type becomes a
 * context number, and one filter must fit both that context and the address. Filters are kept in a
 * plain list with duplicates, so a Remove undoes a single Add of the same pair.
 */
#include "resource_filters.h"

#include <algorithm>
#include <utility>

namespace relay {
namespace {

constexpr int kAllContexts = 0;
constexpr int kFetchContext = 8;
constexpr int kOtherContext = 16;

constexpr std::pair<const char*, int> kContexts[] = {
    {"Document", 1},   {"Stylesheet", 2}, {"Image", 3},           {"Media", 4},     {"Font", 5},
    {"Script", 6},     {"XHR", 7},        {"Fetch", 8},           {"TextTrack", 9}, {"EventSource", 10},
    {"WebSocket", 11}, {"Manifest", 12},  {"SignedExchange", 13}, {"Ping", 14},     {"CSPViolationReport", 15},
};

}  // namespace

int ResourceContextOf(const std::string& resourceType) {
  for (const auto& [type, context] : kContexts) {
    if (resourceType == type) return context;
  }
  return kOtherContext;
}

// Greedy matching with backtracking to the last star: linear in practice, never recursive.
bool UriMatches(const std::string& pattern, const std::string& uri) {
  std::size_t p = 0;
  std::size_t u = 0;
  std::size_t star = std::string::npos;
  std::size_t resume = 0;
  while (u < uri.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star takes nothing at first; star and resume remember where to come back to.
      star = p++;
      resume = u;
    } else if (p < pattern.size() && pattern[p] == uri[u]) {
      ++p;
      ++u;
    } else if (star != std::string::npos) {
      // A mismatch makes the last star take one more character. With `*ab` against `aab`, b fails
      // at index 1, so matching restarts there behind the star and succeeds.
      p = star + 1;
      u = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The address is used up, so the pattern must be too, apart from trailing stars, which may stand
  // for nothing.
  return p == pattern.size();
}

void ResourceFilters::Add(const std::string& uri, int context) { filters_.push_back({uri, context}); }

void ResourceFilters::Remove(const std::string& uri, int context) {
  const auto found = std::find_if(filters_.begin(), filters_.end(),
                                  [&](const Filter& filter) { return filter.uri == uri && filter.context == context; });
  if (found != filters_.end()) filters_.erase(found);
}

bool ResourceFilters::Takes(const std::string& uri, const std::string& resourceType) const {
  const int context = ResourceContextOf(resourceType);
  const bool script = resourceType == "XHR";
  return std::any_of(filters_.begin(), filters_.end(), [&](const Filter& filter) {
    // The exception works one way: a filter for 8 takes "XHR", whose own context is 7, but a
    // filter for 7 does not take "Fetch".
    const bool contextTaken =
        filter.context == kAllContexts || filter.context == context || (script && filter.context == kFetchContext);
    return contextTaken && UriMatches(filter.uri, uri);
  });
}

}  // namespace relay
