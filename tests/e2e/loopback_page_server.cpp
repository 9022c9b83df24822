/*
 * Answers each HTTP connection with the same page, one at a time on a thread of its own, and
 * records the path each request asked for. The constructor binds, listens and starts the thread;
 * the destructor wakes that thread and joins it before the socket goes. The recorded paths are
 * shared between the serving thread and its callers, so both sides take the lock.
 */
#include "loopback_page_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>

namespace e2e {
namespace {

// The path of an HTTP request's first line ("GET /path HTTP/1.1"), empty when there is none.
std::string RequestPath(const std::string& request) {
  // For "GET /page.html HTTP/1.1" the spaces stand at 3 and 14, so 10 characters from index 4 are
  // taken.
  const std::size_t start = request.find(' ');
  if (start == std::string::npos) return {};
  const std::size_t end = request.find(' ', start + 1);
  if (end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

}  // namespace

LoopbackPageServer::LoopbackPageServer(std::string page) : page_(std::move(page)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The zero port in the address lets the kernel pick a free one, which getsockname reads back.
  // When a call fails, the port stays 0 and no thread starts.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackPageServer::~LoopbackPageServer() {
  stop_ = true;
  // Wakes a thread blocked in accept, which then fails and ends Serve. The descriptor is closed
  // only after the join, while nobody uses it.
  shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

bool LoopbackPageServer::WasAsked(const std::string& path) const {
  const std::vector<std::string> paths = AskedPaths();
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

std::vector<std::string> LoopbackPageServer::AskedPaths() const {
  std::lock_guard<std::mutex> lock(pathsLock_);
  return paths_;
}

void LoopbackPageServer::Serve() {
  while (!stop_) {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    // The browser may open a connection ahead of need and send nothing on it.
    const timeval wait{0, 300000};
    // A silent connection is given up after 0.3 s, as it would otherwise hold up the only serving
    // thread.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char request[4096];
    const ssize_t received = recv(client, request, sizeof request, 0);
    if (received <= 0) {
      close(client);
      continue;
    }
    {
      // Recorded before the reply goes out, so a path is already listed when its page arrives.
      std::lock_guard<std::mutex> lock(pathsLock_);
      paths_.push_back(RequestPath(std::string(request, static_cast<std::size_t>(received))));
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              std::to_string(page_.size()) + "\r\nConnection: close\r\n\r\n" + page_;
    (void)!send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }
}

}  // namespace e2e
