// The files the plug-in writes itself (its cache folder). The trusted folder is opened as the
// system names it; every component below it is opened with O_NOFOLLOW (folders also with
// O_DIRECTORY) relative to the one before, so a link anywhere below is refused, never
// followed, and nothing can swap a folder for a link between the check and the use.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "base/utf.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/sim.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The components of `relative`; none when one is empty, "." or "..".
std::optional<std::vector<std::string>> ComponentsOf(const std::u16string& relative) {
  std::vector<std::string> parts;
  const std::string text = base::WideToUtf8(relative);
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('/', at);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.push_back(std::move(part));
    at = end + 1;
  }
  return parts;
}

// A descriptor open on `folder`/`relative` without its last component, and that component;
// -1 when a folder on the way is missing, a link or no folder. With `create`, missing folders
// on the way are made (0700).
int OpenParent(const std::u16string& folder, const std::u16string& relative, bool create, std::string* last) {
  const auto parts = ComponentsOf(relative);
  if (!parts) return -1;
  int fd = open(sim::NativePath(base::WideToUtf8(folder)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t i = 0; fd >= 0 && i + 1 < parts->size(); ++i) {
    if (create) mkdirat(fd, (*parts)[i].c_str(), 0700);
    const int next = openat(fd, (*parts)[i].c_str(), kFolderFlags);
    close(fd);
    fd = next;
  }
  *last = parts->back();
  return fd;
}

}  // namespace

File OpenOwnFileForReading(const std::u16string& folder, const std::u16string& relative) {
  std::string name;
  const int parent = OpenParent(folder, relative, false, &name);
  if (parent < 0) return kNoFile;
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  close(parent);
  return posix::KeepIfRegularFile(fd);
}

File CreateNewFile(const std::u16string& folder, const std::u16string& relative) {
  std::string name;
  const int parent = OpenParent(folder, relative, false, &name);
  if (parent < 0) return kNoFile;
  const int fd = openat(parent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  close(parent);
  return fd < 0 ? kNoFile : fd;
}

bool RenameOver(const std::u16string& folder, const std::u16string& from, const std::u16string& to) {
  std::string fromName;
  std::string toName;
  const int fromParent = OpenParent(folder, from, false, &fromName);
  const int toParent = OpenParent(folder, to, false, &toName);
  const bool renamed = fromParent >= 0 && toParent >= 0 &&
                       renameat(fromParent, fromName.c_str(), toParent, toName.c_str()) == 0;
  if (fromParent >= 0) close(fromParent);
  if (toParent >= 0) close(toParent);
  return renamed;
}

void RemoveFile(const std::u16string& folder, const std::u16string& relative) {
  std::string name;
  const int parent = OpenParent(folder, relative, false, &name);
  if (parent < 0) return;
  unlinkat(parent, name.c_str(), 0);
  close(parent);
}

bool CreateOwnFolder(const std::u16string& folder, const std::u16string& relative) {
  std::string name;
  const int parent = OpenParent(folder, relative, true, &name);
  if (parent < 0) return false;
  mkdirat(parent, name.c_str(), 0700);
  const int fd = openat(parent, name.c_str(), kFolderFlags);
  close(parent);
  if (fd < 0) return false;
  close(fd);
  return true;
}

std::vector<OwnFile> ListOwnFiles(const std::u16string& folder, const std::u16string& relative) {
  std::vector<OwnFile> files;
  std::string name;
  const int parent = OpenParent(folder, relative, false, &name);
  if (parent < 0) return files;
  const int fd = openat(parent, name.c_str(), kFolderFlags);
  close(parent);
  DIR* listing = fd < 0 ? nullptr : fdopendir(fd);
  if (!listing) {
    if (fd >= 0) close(fd);
    return files;
  }
  while (const dirent* entry = readdir(listing)) {
    struct stat info;
    if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    const std::uint64_t modified = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
                                   static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
    files.push_back({base::Utf8ToWide(entry->d_name), modified});
  }
  closedir(listing);
  return files;
}

}  // namespace platform
