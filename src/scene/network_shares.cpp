#include "scene/network_shares.h"

#include <vector>

#include "base/ascii.h"
#include "scene/virtual_hosts.h"

namespace scene {
namespace {

// More shares than a publication names; a share beyond them gets a host that nothing maps.
constexpr std::size_t kMaxShares = 64;

// The shares met so far, as given ("//server/share"); a share's number is its place plus one.
std::vector<std::string>& Shares() {
  static auto* shares = new std::vector<std::string>;  // used at unload too
  return *shares;
}

std::string ShareHostOf(std::size_t number) { return std::string(kShareHostPrefix) + std::to_string(number); }

}  // namespace

std::string ShareHost(const std::string& root) {
  std::vector<std::string>& shares = Shares();
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (base::EqualsIgnoringAsciiCase(shares[i].c_str(), root.c_str())) return ShareHostOf(i + 1);
  }
  if (shares.size() == kMaxShares) return ShareHostOf(0);
  shares.push_back(root);
  return ShareHostOf(shares.size());
}

std::size_t ShareCount() { return Shares().size(); }

std::string ShareHostAt(std::size_t index) { return ShareHostOf(index + 1); }

std::string ShareRootAt(std::size_t index) { return Shares()[index]; }

}  // namespace scene
