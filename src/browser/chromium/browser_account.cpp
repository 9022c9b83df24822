/*
 * Decides whether a root process can start the browser under an unprivileged account, by checking
 * permission bits and then looking the account up.
 */
#include "browser/chromium/browser_account.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace chromium {
namespace {

constexpr char kAccountName[] = "nobody";

// Whether every folder above `path` lets other users pass through.
bool OthersCanReach(const std::filesystem::path& path) {
  // Only the folders above the path are checked, not the path itself.
  for (std::filesystem::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH)) return false;
    // The root folder is its own parent, so without this the loop would not end.
    if (folder == folder.root_path()) break;
  }
  return true;
}

bool OthersCanRun(const std::string& program) {
  struct stat info;
  return stat(program.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) && OthersCanReach(program);
}

}  // namespace

std::optional<BrowserAccount> UnprivilegedAccount(const std::string& executable, const std::string& userDataFolder) {
  if (geteuid() != 0 || userDataFolder.empty() || !OthersCanReach(userDataFolder) || !OthersCanRun(executable)) {
    return std::nullopt;
  }
  passwd entry;
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  // An unknown name is no error: the call returns 0 and leaves found null. An entry with user id 0
  // is refused, as it would still be root.
  if (getpwnam_r(kAccountName, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || found->pw_uid == 0) {
    return std::nullopt;
  }
  return BrowserAccount{found->pw_uid, found->pw_gid};
}

}  // namespace chromium
