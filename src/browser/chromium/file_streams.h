// Large files for a page, streamed instead of sent in one DevTools message (whose size
// Chromium limits): a loopback HTTP socket hands each offered file out once, at an address
// no one can guess, a slice at a time from the message pump, so that no file is read whole
// and the host thread is never held for long.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace chromium {

class FileStreams {
 public:
  static std::unique_ptr<FileStreams> Open();  // nullptr when no loopback socket can be had
  ~FileStreams();
  FileStreams(const FileStreams&) = delete;
  FileStreams& operator=(const FileStreams&) = delete;

  // The one-time http address at which the file is served with that content type.
  std::string Offer(const std::string& path, const std::string& contentType);

 private:
  struct Offered {
    std::string path;
    std::string contentType;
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
