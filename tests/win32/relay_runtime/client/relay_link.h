// The runtime client's one connection to the Linux relay: a loopback port of the system's
// choosing and a random token, handed to the relay it starts; the relay connects back and
// proves the token. Lines arrive through the message queue of the thread that started the
// link, on a message-only window, so every answer runs from that thread's message pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace relay_client {

using Fields = std::vector<std::string>;
using LineHandler = std::function<void(const Fields& fields)>;

// Starts the relay once per process (later calls do nothing); lines from it go to `handler`.
// False, with the reason, when it cannot be started.
bool StartRelay(LineHandler handler, std::string* error);

// Sends one line; lines sent before the relay connected wait for it.
void Send(const Fields& fields);

// Ends the process, naming what went wrong, on stderr (exit code 3).
[[noreturn]] void Fatal(const std::string& reason);

}  // namespace relay_client
