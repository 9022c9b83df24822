/*
 * Mirrors a page's live script contexts in a map from id to origin, updated by its Runtime events,
 * so a lookup reflects the events tracked so far.
 */
#include "browser/chromium/context_origins.h"

namespace chromium {

bool ContextOrigins::Track(const std::string& method, const nlohmann::json& params) {
  if (method == "Runtime.executionContextCreated") {
    const nlohmann::json context = params.value("context", nlohmann::json::object());
    // Assignment overwrites, so an id reported again takes its newest origin.
    origins_[context.value("id", 0)] = context.value("origin", "");
  } else if (method == "Runtime.executionContextDestroyed") {
    origins_.erase(params.value("executionContextId", 0));
  } else if (method == "Runtime.executionContextsCleared") {
    origins_.clear();
  } else {
    return false;
  }
  return true;
}

std::string ContextOrigins::OriginOf(int contextId) const {
  const auto found = origins_.find(contextId);
  return found == origins_.end() ? std::string() : found->second;
}

}  // namespace chromium
