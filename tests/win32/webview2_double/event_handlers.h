// The handlers the plug-in registers for one event of a runtime object. Each is kept with a
// reference, released with the list; the token of the n-th is n.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace webview2_double {

class EventHandlers {
 public:
  EventHandlers() = default;
  EventHandlers(const EventHandlers&) = delete;
  EventHandlers& operator=(const EventHandlers&) = delete;
  ~EventHandlers();

  std::int64_t Add(void* handler);

  // Calls each handler's Invoke (slot `invoke`) with `sender` and the one `args` object of
  // the event, as the runtime does; `delivered` gets each call's result.
  void Raise(int invoke, void* sender, void* args, const std::function<void(HRESULT)>& delivered = nullptr) const;

 private:
  std::vector<void*> handlers_;
};

}  // namespace webview2_double
