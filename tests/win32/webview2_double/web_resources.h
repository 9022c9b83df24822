// WebResourceRequested as the runtime raises it, in both test runtimes: the args hand out the request (its address,
// method and the headers the browser sends), take the plug-in's response, at once or before a
// deferral completes, and tell its resource context. Responses are the ones the environment
// makes (CreateWebResourceResponse).
#pragma once

#include <objidl.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "event_handlers.h"

namespace webview2_double {

// A response over `content` (may be null: no body), with one reference for the caller.
void* NewWebResourceResponse(IStream* content, int status, std::wstring reason, std::wstring headers);

struct ResourceRequest {
  std::wstring uri;
  std::wstring method;
  std::int32_t context;  // COREWEBVIEW2_WEB_RESOURCE_CONTEXT
  std::vector<std::pair<std::wstring, std::wstring>> headers;
};

// The plug-in's response, read whole: headers as "Name: value" lines, UTF-8; the body's bytes.
struct ResourceResponse {
  int status;
  std::string reason;
  std::string headers;
  std::string body;
};

// Told once: the response, or nothing when none was put and the request goes on.
using ResourceAnswer = std::function<void(const std::optional<ResourceResponse>& response)>;

// Raises the event on `handlers` with `sender`; `answer` comes when they have returned and
// every deferral they took has completed. A deferral released before it completed ends the
// process naming it.
void RaiseWebResourceRequested(const EventHandlers& handlers, void* sender, ResourceRequest request,
                               ResourceAnswer answer);

}  // namespace webview2_double
