// What the relay does with the runtime client's requests: each one played on the browser door
// of the Chromium backend, one simulated host window per controller; answers and page
// messages go back as lines through `send`. See wire_text.h for the lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace relay {

using Fields = std::vector<std::string>;
using SendLine = std::function<void(const Fields& fields)>;

void StartSession(SendLine send);
void Send(const Fields& fields);           // a line to the client, unasked or answering
void HandleRequest(const Fields& fields);  // an unknown or malformed request: a fatal line
void EndSession();                         // closes every controller still open

}  // namespace relay
