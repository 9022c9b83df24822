// The files the plug-in writes itself (its cache folder): opened and created without
// following a link at the path, replaced by rename.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/utf.h"
#include "platform/posix/sim.h"

namespace platform {
namespace {

std::string Native(const std::u16string& path) { return sim::NativePath(base::WideToUtf8(path)); }

}  // namespace

File OpenOwnFileForReading(const std::u16string& path) {
  const int fd = open(Native(path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kNoFile;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return kNoFile;
  }
  return fd;
}

File CreateNewFile(const std::u16string& path) {
  const int fd = open(Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  return fd < 0 ? kNoFile : fd;
}

bool RenameOver(const std::u16string& from, const std::u16string& to) {
  return rename(Native(from).c_str(), Native(to).c_str()) == 0;
}

void RemoveFile(const std::u16string& path) { unlink(Native(path).c_str()); }

}  // namespace platform
