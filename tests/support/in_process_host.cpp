/*
 * Creates simulated host windows, keeps them by name and registers each with the rectangle
 * objects, which answer the interface queries. DestroyRectangles empties both sides together, so
 * that no rectangle object is left for a destroyed window. The pump functions run the thread's
 * messages in between.
 */
#include "in_process_host.h"

#include <map>

#include "platform/posix/sim.h"
#include "rectangle_objects.h"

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
  host_objects::AddRectangleObject(name, window);
  return window;
}

void DestroyRectangles() {
  for (const auto& [name, window] : Rectangles()) platform::sim::DestroyHostWindow(window);
  Rectangles().clear();
  host_objects::ClearRectangleObjects();
}

unsigned char VEYRA_STDCALL AnswerInterfaceAccess(std::int32_t code, char** buffer) {
  return host_objects::AnswerWindowQuery(code, buffer) ? 1 : 0;
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero timeout.
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::sim::WaitForMessages(50);
    platform::PumpMessages();
  }
  return true;
}

void PumpFor(std::chrono::milliseconds span) {
  // The end is fixed when the lambda is created. The extra second keeps PumpUntil's own deadline
  // behind it.
  PumpUntil([end = std::chrono::steady_clock::now() + span] { return std::chrono::steady_clock::now() >= end; },
            span + std::chrono::seconds(1));
}

}  // namespace test_host
