/*
 * Picks a base folder for temporary files and makes a folder below a base that is private to the
 * effective user. Candidates from TemporaryBaseFolders go through IsUsableFolder in order, and the
 * first to pass wins. PrivateFolderIn leaves it to IsPrivateFolder to judge what stands at the
 * wanted path.
 */
#include "platform/posix/private_folders.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"

namespace platform::posix {

bool IsUsableFolder(const std::string& path, std::size_t maxBytes) {
  if (path.empty() || path.front() != '/' || path.size() > maxBytes) return false;
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::vector<std::string> TemporaryBaseFolders() {
  std::vector<std::string> folders;
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && *tmp) folders.emplace_back(tmp);
  folders.emplace_back("/tmp");
  // "/var/tmp//" becomes "/var/tmp", while a lone "/" stays, so no entry turns empty.
  for (std::string& folder : folders) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  }
  return folders;
}

}  // namespace platform::posix

namespace platform {

std::string ShortTemporaryFolder(std::size_t maxBytes) {
  for (const std::string& base : posix::TemporaryBaseFolders()) {
    if (posix::IsUsableFolder(base, maxBytes)) return base;
  }
  return {};
}

}  // namespace platform

namespace platform::posix {

// lstat looks at a link itself, so a link to a private folder fails S_ISDIR.
bool IsPrivateFolder(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 077) == 0;
}

std::string PrivateFolderIn(const std::string& base, const std::string& name) {
  // Base "/" gives "/name", not "//name".
  const std::string joined = (base == "/" ? "" : base) + "/" + name;
  // mkdir never follows a link at the last step; what already stands there is checked as is.
  mkdir(joined.c_str(), 0700);
  if (IsPrivateFolder(joined)) return joined;
  // mkdtemp fills in the X's in place and creates the folder with mode 0700.
  std::string fresh = joined + "-XXXXXX";
  if (!mkdtemp(fresh.data())) return {};
  return fresh;
}

}  // namespace platform::posix
