// The runtime's COM objects over the relay: an environment that makes controllers, each
// controller with one browser that serves ICoreWebView2 through ICoreWebView2_3 with one
// vtable. Their vtables are the ones the double has too (runtime_vtables.h), from the slot
// table alone; a slot the table names but the relay
// does not play ends the process naming its index. Calls out of the runtime's order end it
// too, naming the call: a controller called after its Close, Close twice.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "relay_link.h"

namespace relay_client {

// A request's answer: ok and the answer's text (a script's JSON, or a failure's reason).
using Answer = std::function<void(bool ok, const std::string& text)>;

// A new request id whose answer goes to `answer`. A request (named by `call`) the relay leaves
// unanswered for 90 s ends the process naming it.
std::string ExpectAnswer(const char* call, Answer answer);

// The relay's lines: answers and page messages.
void OnRelayLine(const Fields& fields);

// A new environment with one reference for the caller.
void* NewEnvironment();

}  // namespace relay_client
