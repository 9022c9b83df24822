// Large files for a page, streamed instead of sent in one DevTools message (whose size
// Chromium limits): a loopback HTTP socket hands each offered file out once, at an address
// no one can guess, a slice at a time from the message pump, so that no file is read whole
// and the host thread is never held for long.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace chromium {

// A file small enough to send in one message, read whole; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

class FileStreams {
 public:
  static std::unique_ptr<FileStreams> Open();  // nullptr when no loopback socket can be had
  ~FileStreams();
  FileStreams(const FileStreams&) = delete;
  FileStreams& operator=(const FileStreams&) = delete;

  // The one-time http address at which the file is served with that content type (and
  // Access-Control-Allow-Origin: * when `anyOrigin`).
  std::string Offer(const std::string& path, const std::string& contentType, bool anyOrigin = true);

 private:
  struct Offered {
    std::string path;
    std::string contentType;
    bool anyOrigin;
  };
  struct Transfer;

  FileStreams(int listenFd, int port);
  void Accept();
  void OnRequestBytes(int fd);
  void OnWritable(int fd);
  void Finish(int fd);

  int listenFd_;
  int port_;
  int listenSource_ = 0;
  std::map<std::string, Offered> offers_;                // by token
  std::map<int, std::unique_ptr<Transfer>> transfers_;  // by socket
};

}  // namespace chromium
