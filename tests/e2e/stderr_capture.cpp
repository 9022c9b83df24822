/*
 * Points the process's stderr descriptor at a file of its own and later back, which catches writes
 * that bypass the C++ streams too.
 */
#include "stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

std::filesystem::path FreshFile() {
  static int captures = 0;
  return std::filesystem::temp_directory_path() /
         ("veyra-e2e-stderr-" + std::to_string(getpid()) + "-" + std::to_string(++captures) + ".txt");
}

}  // namespace

StderrCapture::StderrCapture() : file_(FreshFile()) {
  // Text still buffered belongs to the old stderr, so it goes out before the switch.
  std::fflush(stderr);
  savedStderr_ = dup(STDERR_FILENO);
  const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  // If the file can't be opened, stderr stays where it was and Text() is empty.
  if (fd >= 0) {
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
}

StderrCapture::~StderrCapture() {
  std::fflush(stderr);
  if (savedStderr_ >= 0) {
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
  }
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

std::string StderrCapture::Text() const {
  std::fflush(stderr);
  std::ifstream file(file_, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace e2e
