/*
 * Holds one reference to each handler of an event from Add until the list is destroyed, and calls
 * the handlers in the order they were added.
 */
#include "event_handlers.h"

#include "com_calls.h"

namespace webview2_double {

EventHandlers::~EventHandlers() {
  for (void* handler : handlers_) ReleaseOf(handler);
}

std::int64_t EventHandlers::Add(void* handler) {
  AddRefOf(handler);
  handlers_.push_back(handler);
  // Taken after the push, so the first token is 1.
  return static_cast<std::int64_t>(handlers_.size());
}

void EventHandlers::Raise(int invoke, void* sender, void* args, const std::function<void(HRESULT)>& delivered) const {
  const std::vector<void*> handlers = handlers_;  // a handler may register another
  for (void* handler : handlers) {
    const HRESULT result = CallSlot<HRESULT>(handler, invoke, sender, args);
    if (delivered) delivered(result);
  }
}

}  // namespace webview2_double
