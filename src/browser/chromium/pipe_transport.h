// The transport of Chromium's --remote-debugging-pipe: each message ends in a NUL byte;
// commands go out on a socket and replies and events come back on a pipe, each written and
// read only as far as it is ready, inside the message pump.
#pragma once

#include <chrono>
#include <memory>

#include "browser/chromium/transport.h"

namespace chromium {

// Takes over both descriptors (`commandFd` must be a stream socket). A peer that takes no byte
// of a waiting command for `stallLimit` is given up, its end naming the stall.
std::shared_ptr<Transport> OpenPipeTransport(int commandFd, int eventFd, std::chrono::milliseconds stallLimit);

}  // namespace chromium
