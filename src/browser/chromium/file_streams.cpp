/*
 * Serves offered files over HTTP, driven by the platform's readiness callbacks. Offer records a
 * path under a random token; Accept starts a transfer for each connection, OnRequestBytes gathers
 * the request and looks its token up, and OnWritable sends the headers and then the file.
 * Whichever step ends a transfer does so through Finish, which destroys its state, so a callback
 * must return right after calling it.
 */
#include "browser/chromium/file_streams.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace chromium {
namespace {

constexpr std::size_t kMaxRequestBytes = 8192;
constexpr std::size_t kSliceBytes = 1u << 20;  // at most this much is handed out per pump round
constexpr std::size_t kTokenBytes = 16;

std::string NewToken() {
  unsigned char random[kTokenBytes];
  // A short or failed read gives an empty token, which Offer turns into an empty address instead
  // of a guessable one.
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : random) {
    // Each byte becomes two digits, high half first: 0xA7 gives "a7", so 16 bytes make 32
    // characters.
    token += kHex[byte >> 4];
    token += kHex[byte & 15];
  }
  return token;
}

// The token of "GET /<token> HTTP/1.x", or empty.
std::string RequestedToken(const std::string& request) {
  // "GET /ab12 HTTP/1.1" gives "ab12". An empty result finds no offer, because Offer stores
  // nothing under an empty token.
  const std::string prefix = "GET /";
  if (request.rfind(prefix, 0) != 0) return {};
  const std::size_t end = request.find(' ', prefix.size());
  if (end == std::string::npos) return {};
  return request.substr(prefix.size(), end - prefix.size());
}

std::string Headers(const std::string& contentType, bool anyOrigin, off_t size) {
  return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(size) +
         (anyOrigin ? "\r\nAccess-Control-Allow-Origin: *" : "") +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
}

constexpr char kNotFound[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // Copying an empty file sets the fail bit on `bytes`, not on `file`, so it comes back as an
  // empty string and not as a failure.
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

struct FileStreams::Transfer {
  int source = 0;
  std::string request;
  std::string head;  // the status line and headers still to send
  int file = -1;
  off_t offset = 0;
  off_t size = 0;
};

std::unique_ptr<FileStreams> FileStreams::Open() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  // The port stays zero, so bind picks a free one; getsockname then writes it back into `address`
  // for the constructor.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<FileStreams> streams(new FileStreams(fd, ntohs(address.sin_port)));
  FileStreams* self = streams.get();
  streams->listenSource_ = platform::WatchReadable(fd, [self] { self->Accept(); });
  return streams;
}

FileStreams::FileStreams(int listenFd, int port) : listenFd_(listenFd), port_(port) {}

FileStreams::~FileStreams() {
  // The callbacks hold a bare `this`, so each watch has to be gone before the object is: this one
  // here, those of the transfers in Finish.
  platform::StopWatching(listenSource_);
  close(listenFd_);
  while (!transfers_.empty()) Finish(transfers_.begin()->first);
}

std::string FileStreams::Offer(const std::string& path, const std::string& contentType, bool anyOrigin) {
  const std::string token = NewToken();
  if (token.empty()) return {};
  offers_[token] = {path, contentType, anyOrigin};
  return "http://127.0.0.1:" + std::to_string(port_) + "/" + token;
}

void FileStreams::Accept() {
  // One wake-up may stand for several connections, so it accepts until accept4 has no more to
  // give.
  for (;;) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto transfer = std::make_unique<Transfer>();
    transfer->source = platform::WatchReadable(fd, [this, fd] { OnRequestBytes(fd); });
    transfers_[fd] = std::move(transfer);
  }
}

void FileStreams::OnRequestBytes(int fd) {
  Transfer& transfer = *transfers_.at(fd);
  char chunk[2048];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  // Nothing to read yet: the watch stays in place and calls again.
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    Finish(fd);
    return;
  }
  transfer.request.append(chunk, static_cast<std::size_t>(n));
  // A request may arrive in pieces; the blank line marks the end of its headers. Until then it may
  // grow to kMaxRequestBytes before the connection is dropped.
  if (transfer.request.find("\r\n\r\n") == std::string::npos) {
    if (transfer.request.size() > kMaxRequestBytes) Finish(fd);
    return;
  }
  // Each address is good for one request.
  auto offered = offers_.find(RequestedToken(transfer.request));
  // This answer stands unless a regular file is opened below. `size` then stays 0, so OnWritable
  // finishes as soon as the head is sent.
  transfer.head = kNotFound;
  if (offered != offers_.end()) {
    const int file = open(offered->second.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (file >= 0 && fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
      transfer.file = file;
      transfer.size = info.st_size;
      transfer.head = Headers(offered->second.contentType, offered->second.anyOrigin, info.st_size);
    } else if (file >= 0) {
      close(file);
    }
    // The offer is used up even when its file could not be opened.
    offers_.erase(offered);
  }
  // From here the transfer only writes; the one watch it has changes from readable to writable.
  platform::StopWatching(transfer.source);
  transfer.source = platform::WatchWritable(fd, [this, fd] { OnWritable(fd); });
}

void FileStreams::OnWritable(int fd) {
  Transfer& transfer = *transfers_.at(fd);
  while (!transfer.head.empty()) {
    const ssize_t n = send(fd, transfer.head.data(), transfer.head.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
      Finish(fd);
      return;
    }
    // A partial send leaves the rest in `head`, where the next callback goes on.
    transfer.head.erase(0, static_cast<std::size_t>(n));
  }
  std::size_t sliced = 0;
  while (transfer.offset < transfer.size && sliced < kSliceBytes) {
    // sendfile advances `offset` itself, so a later callback resumes where this one stopped. A
    // file of 2.5 MiB needs at least three rounds of 1 MiB.
    const ssize_t n = sendfile(fd, transfer.file, &transfer.offset, kSliceBytes - sliced);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // Zero means the file ended before the size already announced, so the connection is closed
    // short of its Content-Length.
    if (n <= 0) {
      Finish(fd);
      return;
    }
    sliced += static_cast<std::size_t>(n);
  }
  if (transfer.offset >= transfer.size) Finish(fd);
}

void FileStreams::Finish(int fd) {
  auto found = transfers_.find(fd);
  if (found == transfers_.end()) return;
  // The watch goes before the socket is closed, because the next accepted connection may get the
  // same descriptor number.
  platform::StopWatching(found->second->source);
  if (found->second->file >= 0) close(found->second->file);
  close(fd);
  transfers_.erase(found);
}

}  // namespace chromium
