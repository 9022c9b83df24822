// Simulated host windows: a handle, a client size, a name and the handler of its input,
// created by veyra-host for its rectangles.
#include <map>
#include <string>
#include <utility>

#include "platform/posix/sim.h"

namespace {

// What the table keeps for one window; `input` stays empty until SetWindowInputHandler fills it.
struct ClientSize {
  int width;
  int height;
  std::string name;
  platform::InputHandler input;
};

// Handles count up from 0x10010 in steps of 0x10 (0x10010, 0x10020, ...) and are not given out
// again after a window is destroyed, so a stale handle finds no entry instead of a newer window.
struct WindowTable {
  std::map<platform::Window, ClientSize> windows;
  platform::Window next = 0x10010;
};

// Allocated once and never deleted, so it can still be used while static destructors run.
WindowTable& Windows() {
  static WindowTable* table = new WindowTable;
  return *table;
}

}  // namespace

namespace platform {

bool IsWindow(Window window) { return Windows().windows.count(window) != 0; }

bool GetClientSize(Window window, int* width, int* height) {
  auto found = Windows().windows.find(window);
  if (found == Windows().windows.end()) return false;
  *width = found->second.width;
  *height = found->second.height;
  return true;
}

Window ActiveWindow() { return 0; }

namespace sim {

Window CreateHostWindow(int clientWidth, int clientHeight) {
  Window window = Windows().next;
  Windows().next += 0x10;
  Windows().windows[window] = {clientWidth, clientHeight, {}, {}};
  return window;
}

void SetHostWindowName(Window window, const std::string& name) {
  auto found = Windows().windows.find(window);
  if (found != Windows().windows.end()) found->second.name = name;
}

// Input already posted for this window is dropped when its task runs and finds no entry.
void DestroyHostWindow(Window window) { Windows().windows.erase(window); }

bool SendWindowInput(Window window, const WindowInput& input) {
  auto found = Windows().windows.find(window);
  if (found == Windows().windows.end() || !found->second.input) return false;
  // The task holds the handle and a copy of the input, not the iterator, because the window may be
  // gone before the queue is dispatched.
  PostTask([window, input] {
    auto target = Windows().windows.find(window);  // the handler of the time it is dispatched
    if (target == Windows().windows.end() || !target->second.input) return;
    // The copy also outlives the entry when the handler destroys its own window.
    const InputHandler handler = target->second.input;  // the handler may replace itself
    handler(input);
  });
  return true;
}

}  // namespace sim

std::string HostWindowName(Window window) {
  auto found = Windows().windows.find(window);
  return found == Windows().windows.end() ? std::string() : found->second.name;
}

// An empty handler makes SendWindowInput return false again; an unknown window is ignored.
void SetWindowInputHandler(Window window, InputHandler handler) {
  auto found = Windows().windows.find(window);
  if (found != Windows().windows.end()) found->second.input = std::move(handler);
}

bool RegisterCommonControls() { return true; }
}  // namespace platform
