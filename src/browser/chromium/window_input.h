// A user's input to the host window a page is shown in, played on the page as Chromium's
// DevTools input events: keys by their Windows virtual-key code (with the DOM `code` and `key`
// a US keyboard gives them), and the left button at a point of the page.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/platform.h"

namespace chromium {

struct Target;

// The page of the target takes the input of the window; a window's input goes to the target
// that took it last. Release gives it up when the window's input is still the target's.
void TakeWindowInput(const std::shared_ptr<Target>& target, platform::Window window);
void ReleaseWindowInput(const Target& target);

// The DevTools method and its parameters for one input.
struct InputEvent {
  const char* method;
  nlohmann::json params;
};
InputEvent InputEventOf(const platform::WindowInput& input);

}  // namespace chromium
