/*
 * Carries NUL-terminated messages over two non-blocking descriptors, driven by the message pump.
 * Send queues a message and Flush writes as much as the socket takes, leaving the rest to a write
 * watcher and a stall timer. OnReadable gathers bytes in the inbox and hands each complete message
 * to the receiver. End of input, a failed write and a stall all lead to End, which closes the
 * transport before telling the owner once.
 */
#include "browser/chromium/pipe_transport.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>

#include "browser/chromium/duration_text.h"
#include "platform/platform.h"

namespace chromium {
namespace {

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

class PipeTransport final : public Transport, public std::enable_shared_from_this<PipeTransport> {
 public:
  PipeTransport(int commandFd, int eventFd, std::chrono::milliseconds stallLimit)
      : commandFd_(commandFd), eventFd_(eventFd), stallLimit_(stallLimit), stallTimer_([this] { OnStalled(); }) {
    SetNonBlocking(commandFd_);
    SetNonBlocking(eventFd_);
  }
  ~PipeTransport() override { Close(); }

  void Receive(Received received, Ended ended) override {
    if (!open_) return;
    received_ = std::move(received);
    ended_ = std::move(ended);
    // The watcher holds a weak pointer, so it does not keep the transport alive after its owner
    // lets go.
    std::weak_ptr<PipeTransport> weak = shared_from_this();
    readSource_ = platform::WatchReadable(eventFd_, [weak] {
      if (std::shared_ptr<PipeTransport> self = weak.lock()) self->OnReadable();
    });
  }

  void Send(std::string message) override {
    if (!open_ || broken_) return;
    message.push_back('\0');
    outbox_.push_back(std::move(message));
    // With older messages still queued, a write watcher is already waiting and will flush this one
    // in its turn.
    if (outbox_.size() == 1) Flush();
  }

  void Close() override {
    if (!open_) return;
    // Cleared first, so a second Close, such as the destructor's, does nothing and neither
    // descriptor is closed twice.
    open_ = false;
    if (readSource_) platform::StopWatching(readSource_);
    if (writeSource_) platform::StopWatching(writeSource_);
    readSource_ = writeSource_ = 0;
    stallTimer_.Stop();
    close(commandFd_);
    close(eventFd_);
    outbox_.clear();
    received_ = nullptr;
    ended_ = nullptr;
  }

 private:
  // Writes what the socket takes now; the rest waits for it to become writable.
  void Flush() {
    bool progressed = false;
    while (!outbox_.empty()) {
      const std::string& front = outbox_.front();
      // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE could
      // end the process.
      const ssize_t n = send(commandFd_, front.data() + frontSent_, front.size() - frontSent_, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (n <= 0) {
        Break();
        return;
      }
      progressed = true;
      frontSent_ += static_cast<std::size_t>(n);
      if (frontSent_ == front.size()) {
        outbox_.pop_front();
        frontSent_ = 0;
      }
    }
    if (outbox_.empty()) {
      if (writeSource_) platform::StopWatching(writeSource_);
      writeSource_ = 0;
      stallTimer_.Stop();
      return;
    }
    if (!writeSource_) {
      std::weak_ptr<PipeTransport> weak = shared_from_this();
      writeSource_ = platform::WatchWritable(commandFd_, [weak] {
        if (std::shared_ptr<PipeTransport> self = weak.lock()) self->Flush();
      });
    }
    // Restarted only when bytes moved, so the limit runs from the last progress. A flush that
    // wrote nothing leaves the running timer alone.
    if (progressed || !stallTimer_.running()) stallTimer_.Start(stallLimit_);
  }

  // The peer's input is gone: nothing more can be sent. The end is told from the pump, never
  // from inside Send.
  void Break() {
    // Blocks further sends while open_ stays true, so replies can still be read until the posted
    // task ends the transport.
    broken_ = true;
    outbox_.clear();
    if (writeSource_) platform::StopWatching(writeSource_);
    writeSource_ = 0;
    stallTimer_.Stop();
    std::weak_ptr<PipeTransport> weak = shared_from_this();
    platform::PostTask([weak] {
      if (std::shared_ptr<PipeTransport> self = weak.lock()) self->End("");
    });
  }

  void OnStalled() { End("it took no command for " + DurationText(stallLimit_)); }

  void OnReadable() {
    // A receiver may drop the last outside reference; this one keeps the members valid until the
    // function returns.
    std::shared_ptr<PipeTransport> keepAlive = shared_from_this();
    bool ended = false;
    char chunk[65536];
    for (;;) {
      const ssize_t n = read(eventFd_, chunk, sizeof chunk);
      if (n > 0) {
        inbox_.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
    std::size_t start = 0;
    // open_ is tested before each message because a receiver may close the transport. With "ab", a
    // NUL and "cd" in the inbox, "ab" is delivered, start becomes 3, and "cd" waits for its NUL.
    for (std::size_t end; open_ && (end = inbox_.find('\0', start)) != std::string::npos; start = end + 1) {
      const Received received = received_;  // the receiver may close the transport
      received(std::string_view(inbox_).substr(start, end - start));
    }
    inbox_.erase(0, start);
    // Told last, so complete messages that came before the end are still delivered.
    if (ended) End("");
  }

  void End(const std::string& why) {
    if (!open_) return;
    // Moved out first, because Close clears the member.
    const Ended ended = std::move(ended_);
    Close();
    if (ended) ended(why);
  }

  int commandFd_;
  int eventFd_;
  std::chrono::milliseconds stallLimit_;
  platform::Timer stallTimer_;
  Received received_;
  Ended ended_;
  int readSource_ = 0;
  int writeSource_ = 0;
  bool open_ = true;
  bool broken_ = false;
  std::string inbox_;
  std::deque<std::string> outbox_;
  std::size_t frontSent_ = 0;  // bytes of the first waiting message already written
};

}  // namespace

std::shared_ptr<Transport> OpenPipeTransport(int commandFd, int eventFd, std::chrono::milliseconds stallLimit) {
  // Must be owned by a shared_ptr, since the watchers are built from shared_from_this.
  return std::make_shared<PipeTransport>(commandFd, eventFd, stallLimit);
}

}  // namespace chromium
