// Descriptors of the Linux stand-in's file functions.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

// `fd` when it is open on a regular file; otherwise closed, and -1.
inline int KeepIfRegularFile(int fd) {
  struct stat info;
  if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace platform::posix
