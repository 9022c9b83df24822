// A channel of whole messages between the plug-in and a browser, in both directions. What
// arrives, and the channel's end, is delivered inside the message pump.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace chromium {

class Transport {
 public:
  using Received = std::function<void(std::string_view message)>;
  // `why` names the reason when the transport gave the peer up itself; empty when the peer
  // closed or broke the channel.
  using Ended = std::function<void(const std::string& why)>;

  virtual ~Transport() = default;

  // Starts the deliveries. The end comes once, after the last message.
  virtual void Receive(Received received, Ended ended) = 0;
  // Queues one message. Never blocks and never calls back from inside; dropped after the end.
  virtual void Send(std::string message) = 0;
  // Closes the channel: nothing is sent or delivered afterwards, the end included.
  virtual void Close() = 0;
};

}  // namespace chromium
