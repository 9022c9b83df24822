// The pipe transport over a socket pair and a pipe standing in for Chromium's fds 3 and 4:
// messages framed by NUL bytes both ways, whatever pieces the reads deliver, sends that never
// block, and the end told once, from the pump.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/sim.h"
#include "browser/chromium/pipe_transport.h"

namespace chromium {
namespace {

using std::chrono::milliseconds;

// The test plays the peer. Commands leave the transport through a socket pair and are read from
// peerCommands_; events are written to peerEvents_ and come back through a pipe. The callbacks run
// only while messages are pumped, so a test writes, pumps and then looks at received_ and ends_.
class PipeTransportTest : public ::testing::Test {
 protected:
  void Open(milliseconds stallLimit) {
    // Lets a test open again with another stall limit: the old transport and peer ends are closed
    // first. On the first call the descriptors are -1 and nothing is closed.
    TearDown();
    int commands[2];
    int events[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands), 0);
    ASSERT_EQ(pipe2(events, O_CLOEXEC), 0);
    peerCommands_ = commands[1];
    peerEvents_ = events[1];
    transport_ = OpenPipeTransport(commands[0], events[0], stallLimit);
    transport_->Receive([this](std::string_view message) { received_.emplace_back(message); },
                        [this](const std::string& why) { ends_.push_back(why); });
  }
  void SetUp() override { Open(milliseconds(60000)); }
  void TearDown() override {
    transport_.reset();
    ClosePeer(&peerCommands_);
    ClosePeer(&peerEvents_);
  }
  // Setting the descriptor to -1 makes a second call harmless. Without it, TearDown would close a
  // number the test had already closed, which could by then belong to another file.
  static void ClosePeer(int* fd) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }

  void PeerWrites(const std::string& bytes) {
    ASSERT_EQ(write(peerEvents_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Everything the peer can read now.
  std::string PeerReads() {
    std::string bytes;
    char chunk[65536];
    // A timeout of zero makes poll return at once, so the loop takes what has already arrived and
    // never waits for more.
    for (pollfd readable{peerCommands_, POLLIN, 0}; poll(&readable, 1, 0) == 1 && (readable.revents & POLLIN);) {
      const ssize_t n = read(peerCommands_, chunk, sizeof chunk);
      if (n <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
  }
  // Pumps until the transport has told its end, at most `rounds` waits.
  void PumpUntilEnded(int rounds = 1000) {
    for (int round = 0; round < rounds && ends_.empty(); ++round) {
      platform::sim::WaitForMessages(10);
      platform::PumpMessages();
    }
  }

  std::shared_ptr<Transport> transport_;
  int peerCommands_ = -1;
  int peerEvents_ = -1;
  std::vector<std::string> received_;
  std::vector<std::string> ends_;
};

TEST_F(PipeTransportTest, MessagesGoOutEachEndedByANul) {
  transport_->Send("{\"id\":1}");
  transport_->Send("");
  transport_->Send("{\"id\":2}");
  // The length is given because the literal holds NULs: 8 + 1 for the first message, 1 for the
  // empty one and 8 + 1 for the last make 19.
  EXPECT_EQ(PeerReads(), std::string("{\"id\":1}\0\0{\"id\":2}\0", 19));
}

TEST_F(PipeTransportTest, AMessageIsDeliveredWhenItsNulArrivesWhateverThePieces) {
  const std::string bytes = std::string("first\0sec", 9);
  PeerWrites(bytes);
  platform::PumpMessages();
  EXPECT_EQ(received_, std::vector<std::string>{"first"});

  PeerWrites("ond");
  platform::PumpMessages();
  EXPECT_EQ(received_.size(), 1u) << "delivered before its end";
  // The leading NUL completes "sec" + "ond". The two at the end finish "third" and then an empty
  // message, which is delivered too.
  PeerWrites(std::string("\0third\0\0", 8));
  platform::PumpMessages();
  EXPECT_EQ(received_, (std::vector<std::string>{"first", "second", "third", ""}));
  EXPECT_TRUE(ends_.empty());
}

TEST_F(PipeTransportTest, WhenThePeersOutputEndsWhatCameBeforeIsDeliveredThenTheEnd) {
  // "unfinished" has no NUL, so it is dropped when the output ends; only "last" counts as a
  // message.
  PeerWrites(std::string("last\0unfinished", 15));
  ClosePeer(&peerEvents_);
  PumpUntilEnded();
  EXPECT_EQ(received_, std::vector<std::string>{"last"});
  EXPECT_EQ(ends_, std::vector<std::string>{""});
  transport_->Send("after the end");
  PumpUntilEnded();
  EXPECT_EQ(ends_.size(), 1u);
}

TEST_F(PipeTransportTest, WhenThePeersInputIsGoneTheEndComesFromThePumpNotFromSend) {
  // With the reading end closed, the write cannot succeed. The sender must not be called back from
  // inside its own Send, so the end waits for the pump.
  ClosePeer(&peerCommands_);
  transport_->Send("{\"id\":1}");
  EXPECT_TRUE(ends_.empty()) << "told from inside Send";
  PumpUntilEnded();
  EXPECT_EQ(ends_, std::vector<std::string>{""});
}

TEST_F(PipeTransportTest, AClosedTransportTellsNothing) {
  PeerWrites(std::string("unread\0", 7));
  transport_->Close();
  // Both a whole message and the end of the output are now waiting to be noticed, and after Close
  // neither may reach the callbacks.
  ClosePeer(&peerEvents_);
  platform::sim::WaitForMessages(50);
  platform::PumpMessages();
  EXPECT_TRUE(received_.empty());
  EXPECT_TRUE(ends_.empty());
}

// Far more than a socket buffer holds: the send returns at once, and the rest goes out as the
// peer takes it.
TEST_F(PipeTransportTest, ALargeMessageIsWrittenAsThePeerReadsItWithoutBlockingTheSender) {
  // 8u << 20 is 8388608 bytes. The 6 added to the size below are the NUL after it, the four
  // letters of "next" and their NUL.
  const std::string message(8u << 20, 'm');
  transport_->Send(message);
  transport_->Send("next");
  std::string arrived;
  // Reading and pumping have to alternate: each read makes room in the socket, and each pump lets
  // the transport write the next piece.
  for (int round = 0; round < 100000 && arrived.size() < message.size() + 6; ++round) {
    arrived += PeerReads();
    platform::sim::WaitForMessages(10);
    platform::PumpMessages();
  }
  EXPECT_EQ(arrived.size(), message.size() + 6);
  EXPECT_EQ(arrived, message + std::string(1, '\0') + "next" + std::string(1, '\0'));
  EXPECT_TRUE(ends_.empty());
}

TEST_F(PipeTransportTest, APeerThatTakesNothingForTheStallLimitIsGivenUp) {
  // With a limit of zero, the first check that finds the peer has taken nothing already gives up,
  // and the reason names the limit in seconds.
  Open(milliseconds(0));
  transport_->Send(std::string(8u << 20, 'm'));  // the peer never reads
  PumpUntilEnded();
  EXPECT_EQ(ends_, std::vector<std::string>{"it took no command for 0 seconds"});
}

}  // namespace
}  // namespace chromium
