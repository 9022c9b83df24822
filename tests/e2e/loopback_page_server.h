// A web server on a loopback port that answers every request with one HTML page: a page of
// an origin the scene does not own. It keeps the path of each request it was sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

class LoopbackPageServer {
 public:
  explicit LoopbackPageServer(std::string page);
  ~LoopbackPageServer();
  LoopbackPageServer(const LoopbackPageServer&) = delete;
  LoopbackPageServer& operator=(const LoopbackPageServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/page.html"; }
  int port() const { return port_; }
  bool WasAsked(const std::string& path) const;  // a request for exactly this path came
  std::vector<std::string> AskedPaths() const;

 private:
  void Serve();

  std::string page_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex pathsLock_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace e2e
