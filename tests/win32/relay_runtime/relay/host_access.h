// How a folder mapped to a virtual host answers, by the mapping's access kind as WebView2
// documents it: DENY refuses a document of another origin every request, its DOM loads
// (img, script, iframe) included; ALLOW answers every origin, as if with a wildcard
// allow-origin header; DENY_CORS answers without one, so that the browser itself refuses
// another origin's CORS-checked reads (fetch, XMLHttpRequest) while its DOM loads go on.
#pragma once

#include <optional>
#include <string>

namespace relay {

enum class HostAccess { kDeny = 0, kAllow = 1, kDenyCors = 2 };

// The access kind of its number on the wire; nothing for a number WebView2 does not define.
std::optional<HostAccess> HostAccessOf(const std::string& number);

struct HostAnswer {
  bool refused = false;
  bool anyOrigin = false;  // answered with Access-Control-Allow-Origin: *
};

// `requester` is the origin of the document that asked ("https://host"), empty when the
// browser did not tell; a main frame's own document is never another origin's load.
HostAnswer AnswerOfHost(HostAccess access, const std::string& hostOrigin, const std::string& requester,
                        bool mainFrameDocument);

}  // namespace relay
