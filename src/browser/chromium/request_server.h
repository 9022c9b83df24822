// Answers the requests a page target pauses (Fetch interception): the texts served at their
// addresses, the text of the latest NavigateToString and files of the folders mapped to virtual
// hosts; everything else continues to the network. Those hosts answer only the scene's own
// frames (the page host, the mapped hosts, the hosts of served texts, the NavigateToString
// host): any other origin's request to them fails.
#pragma once

#include <nlohmann/json.hpp>

#include "browser/chromium/browser_objects.h"

namespace chromium {

inline constexpr char kDocumentHost[] = "document.veyra.example";  // NavigateToString texts

// Whether a document of `origin` ("https://host") is one of the scene's own: of the page host,
// a mapped host, a served text's host or the NavigateToString host.
bool IsSceneOrigin(const Target& target, const std::string& origin);

// A request whose frame has not committed its document yet is held until it has, and
// refused when that has not come within the target's held request timeout.
void ServePausedRequest(Target& target, const nlohmann::json& params);

// Serves the held requests again; called after each frame event.
void ServeHeldRequests(Target& target);

}  // namespace chromium
