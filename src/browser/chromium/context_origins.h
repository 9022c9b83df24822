// The origin of each JavaScript context of a page target, kept from its Runtime events, so
// that a page message can be told by the document that posted it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace chromium {

class ContextOrigins {
 public:
  // Takes Runtime.executionContextCreated, executionContextDestroyed and
  // executionContextsCleared; false for any other event.
  bool Track(const std::string& method, const nlohmann::json& params);

  // The origin of a live context ("https://host", "://" for an opaque one), empty when unknown.
  std::string OriginOf(int contextId) const;

 private:
  std::unordered_map<int, std::string> origins_;
};

}  // namespace chromium
