// veyra-wine-relay PORT: started by the relay runtime's client library under Wine, with the
// token in VEYRA_RELAY_TOKEN. It connects to 127.0.0.1:PORT, proves the token, then plays the
// client's requests on the Chromium backend until the connection closes. Wine starts it
// detached, with nowhere for its output: VEYRA_RELAY_LOG names a file for its stderr (the
// pages' console with VEYRA_CONSOLE).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/posix/sim.h"
#include "relay_session.h"
#include "wire_text.h"

namespace {

int peer = -1;
std::string outgoing;
int writeSource = 0;
bool ended = false;

void Flush() {
  while (!outgoing.empty()) {
    const ssize_t count = send(peer, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (count <= 0) {
      ended = true;
      return;
    }
    outgoing.erase(0, static_cast<std::size_t>(count));
  }
  if (outgoing.empty() && writeSource) {
    platform::StopWatching(writeSource);
    writeSource = 0;
  } else if (!outgoing.empty() && !writeSource) {
    writeSource = platform::WatchWritable(peer, &Flush);
  }
}

// Never blocks: the client may be sending at the same time.
void SendLine(const relay::Fields& fields) {
  outgoing += wire::Line(fields);
  Flush();
}

wire::LineReader reader;

void Receive() {
  char buffer[65536];
  for (;;) {
    const ssize_t count = recv(peer, buffer, sizeof buffer, 0);
    if (count > 0) {
      reader.Add(buffer, static_cast<std::size_t>(count));
      continue;
    }
    if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) ended = true;
    break;
  }
  for (std::string line; !ended && reader.Next(&line);) relay::HandleRequest(wire::Fields(line));
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* log = std::getenv("VEYRA_RELAY_LOG"); log && *log) std::freopen(log, "a", stderr);
  // Wine hands on its X display; headless Chromium given one gets no WebGL context.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const int port = argc == 2 ? std::atoi(argv[1]) : 0;
  const char* given = std::getenv("VEYRA_RELAY_TOKEN");
  if (port <= 0 || port > 65535 || !given || !*given) {
    std::fprintf(stderr, "usage: VEYRA_RELAY_TOKEN=TOKEN veyra-wine-relay PORT\n");
    return 2;
  }
  const std::string token = given;
  unsetenv("VEYRA_RELAY_TOKEN");  // not for the browser it starts
  peer = Connect(port);
  if (peer < 0) {
    std::fprintf(stderr, "veyra-wine-relay: cannot connect to port %d\n", port);
    return 1;
  }
  relay::StartSession(&SendLine);
  SendLine({"token", token});
  platform::WatchReadable(peer, &Receive);
  while (!ended) {
    platform::sim::WaitForMessages(1000);
    platform::PumpMessages();
  }
  relay::EndSession();
  for (int round = 0; round < 10; ++round) platform::PumpMessages();
  close(peer);
  return 0;
}
