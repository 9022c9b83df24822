/*
 * Parses a mapping's access kind and decides from it and the requester whether a request is
 * refused.
 */
#include "host_access.h"

namespace relay {

std::optional<HostAccess> HostAccessOf(const std::string& number) {
  for (HostAccess access : {HostAccess::kDeny, HostAccess::kAllow, HostAccess::kDenyCors}) {
    if (number == std::to_string(static_cast<int>(access))) return access;
  }
  return std::nullopt;
}

HostAnswer AnswerOfHost(HostAccess access, const std::string& hostOrigin, const std::string& requester,
                        bool mainFrameDocument) {
  // An empty requester also differs from hostOrigin, so an untold origin counts as another one.
  const bool otherOrigin = !mainFrameDocument && requester != hostOrigin;
  if (access == HostAccess::kDeny && otherOrigin) return {true, false};
  return {false, access == HostAccess::kAllow};
}

}  // namespace relay
