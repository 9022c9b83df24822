// The parts of an absolute URL that request serving looks at, on both backends.
#pragma once

#include <optional>
#include <string>

namespace browser_files {

struct UrlParts {
  std::string scheme;  // lowercase
  std::string host;    // lowercase, without port
  std::string path;    // from the first slash, query and fragment removed, still escaped
};

UrlParts SplitUrl(const std::string& url);

// Whether two addresses name the same resource: the same scheme, host and decoded path (query
// and fragment aside, as the scene hosts answer them).
bool SameAddress(const std::string& a, const std::string& b);

// The path below a folder for an escaped URL path: percent escapes decoded, then joined to
// the folder. Nothing for a path with a ".." segment, an escaped NUL, an escaped slash or any
// backslash (a separator on Windows that the address does not show as one).
std::optional<std::string> FileUnder(const std::string& folder, const std::string& escapedPath);

}  // namespace browser_files
