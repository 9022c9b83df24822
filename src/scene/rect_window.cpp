/*
 * Passes a rectangle's name to the host in a heap block and reads the window back from it as
 * decimal text.
 */
#include "scene/rect_window.h"

#include <cstdlib>
#include <cstring>

#include "hostlink/host_context.h"

namespace scene {
namespace {

constexpr std::int32_t kObjectWindowQuery = 7;

}  // namespace

platform::Window QueryRectWindow(const char* rectName) {
  if (!hostlink::Host().interfaceAccess) return 0;
  const std::size_t length = std::strlen(rectName);
  // The extra zeroed byte ends the string, since memcpy copies just the name's characters.
  char* buffer = static_cast<char*>(platform::HeapAllocZeroed(length + 1));
  if (buffer) std::memcpy(buffer, rectName, length);
  // The host gets the address of the pointer and may change it, so what buffer holds afterwards is
  // parsed and freed.
  hostlink::Host().interfaceAccess(kObjectWindowQuery, &buffer);
  long answer = 0;
  if (buffer) {
    answer = std::strtol(buffer, nullptr, 10);
    platform::HeapFreeBlock(buffer);
  }
  const auto window = static_cast<platform::Window>(answer);
  if (window == 0 || !platform::IsWindow(window)) return 0;
  return window;
}

}  // namespace scene
