/*
 * Keeps one process-wide map from rectangle names to simulated host windows. Adding a rectangle
 * fills it, the interface callback reads it to answer with a handle as decimal text, and
 * destroying closes each recorded window before emptying it. Both pump functions run one loop,
 * which tests its condition before it waits.
 */
#include "in_process_host.h"

#include <map>

#include "hostlink/host_string.h"
#include "platform/posix/sim.h"

namespace test_host {
namespace {

std::map<std::string, platform::Window>& Rectangles() {
  static std::map<std::string, platform::Window> rectangles;
  return rectangles;
}

}  // namespace

platform::Window AddRectangle(const std::string& name, int width, int height) {
  const platform::Window window = platform::sim::CreateHostWindow(width, height);
  platform::sim::SetHostWindowName(window, name);
  Rectangles()[name] = window;
  return window;
}

void DestroyRectangles() {
  for (const auto& [name, window] : Rectangles()) platform::sim::DestroyHostWindow(window);
  Rectangles().clear();
}

unsigned char VEYRA_STDCALL AnswerInterfaceAccess(std::int32_t code, char** buffer) {
  if (code != 7 || !buffer || !*buffer) return 0;
  auto found = Rectangles().find(*buffer);
  // The lookup comes first because the answer replaces the name in the same buffer.
  hostlink::StoreHostString(buffer, found == Rectangles().end() ? "0" : std::to_string(found->second));
  return 1;
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::sim::WaitForMessages(50);
    platform::PumpMessages();
  }
  return true;
}

void PumpFor(std::chrono::milliseconds span) {
  // The extra second keeps the timeout from ending the wait before the span itself has passed.
  PumpUntil([end = std::chrono::steady_clock::now() + span] { return std::chrono::steady_clock::now() >= end; },
            span + std::chrono::seconds(1));
}

}  // namespace test_host
