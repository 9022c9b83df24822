// A user's input to a host window: posted by the system like other messages, and played by the
// Chromium backend as DevTools input events.
#include "browser/chromium/window_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/posix/sim.h"

namespace {

using Kind = platform::WindowInput::Kind;
using nlohmann::json;

// A key that types a character goes down as keyDown with its text; one that types none, such as 39
// or the unknown 255, goes down as rawKeyDown without text. A key going up carries no text, even
// for a letter. For the mouse, buttons is the state after the event: 1 once pressed, 0 once
// released.
TEST(WindowInput, KeysAndTheLeftButtonBecomeDevToolsInputEvents) {
  const struct {
    platform::WindowInput input;
    const char* method;
    const char* params;
  } cases[] = {
      {{Kind::KeyDown, 65, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"keyDown","windowsVirtualKeyCode":65,"nativeVirtualKeyCode":65,"code":"KeyA","key":"a","text":"a"})"},
      {{Kind::KeyUp, 65, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"keyUp","windowsVirtualKeyCode":65,"nativeVirtualKeyCode":65,"code":"KeyA","key":"a"})"},
      {{Kind::KeyDown, 39, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"rawKeyDown","windowsVirtualKeyCode":39,"nativeVirtualKeyCode":39,"code":"ArrowRight","key":"ArrowRight"})"},
      {{Kind::KeyDown, 32, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"keyDown","windowsVirtualKeyCode":32,"nativeVirtualKeyCode":32,"code":"Space","key":" ","text":" "})"},
      {{Kind::KeyDown, 55, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"keyDown","windowsVirtualKeyCode":55,"nativeVirtualKeyCode":55,"code":"Digit7","key":"7","text":"7"})"},
      {{Kind::KeyUp, 116, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"keyUp","windowsVirtualKeyCode":116,"nativeVirtualKeyCode":116,"code":"F5","key":"F5"})"},
      {{Kind::KeyDown, 255, 0, 0}, "Input.dispatchKeyEvent",
       R"({"type":"rawKeyDown","windowsVirtualKeyCode":255,"nativeVirtualKeyCode":255,"code":"","key":"Unidentified"})"},
      {{Kind::ButtonDown, 0, 160, 120}, "Input.dispatchMouseEvent",
       R"({"type":"mousePressed","x":160,"y":120,"button":"left","buttons":1,"clickCount":1})"},
      {{Kind::ButtonUp, 0, 160, 120}, "Input.dispatchMouseEvent",
       R"({"type":"mouseReleased","x":160,"y":120,"button":"left","buttons":0,"clickCount":1})"},
  };
  for (const auto& c : cases) {
    const chromium::InputEvent event = chromium::InputEventOf(c.input);
    EXPECT_STREQ(event.method, c.method) << c.params;
    // Both sides are parsed JSON, so the order of members and the spacing in the table do not
    // matter.
    EXPECT_EQ(event.params, json::parse(c.params));
  }
}

TEST(WindowInput, IsPostedToTheHandlerTheWindowHasWhenItIsDispatched) {
  const platform::Window window = platform::sim::CreateHostWindow(320, 240);
  EXPECT_FALSE(platform::sim::SendWindowInput(window, {Kind::KeyDown, 65, 0, 0})) << "no handler: nothing takes it";
  // The handlers capture these by reference, so they are declared before the handlers are set and
  // outlive the pumping.
  std::vector<int> first, second;
  platform::SetWindowInputHandler(window, [&](const platform::WindowInput& input) { first.push_back(input.keyCode); });
  // The result tells that the input was queued, not that a handler has seen it; that happens in
  // PumpMessages.
  ASSERT_TRUE(platform::sim::SendWindowInput(window, {Kind::KeyDown, 65, 0, 0}));
  EXPECT_TRUE(first.empty()) << "not run inside the call that sends it";
  platform::PumpMessages();
  EXPECT_EQ(first, std::vector<int>{65});

  // Key 66 is queued while the first handler is still set, and the handler is replaced before the
  // pump. It must reach the second one, so the handler is looked up at dispatch and not stored
  // with the message.
  ASSERT_TRUE(platform::sim::SendWindowInput(window, {Kind::KeyUp, 66, 0, 0}));
  platform::SetWindowInputHandler(window, [&](const platform::WindowInput& input) { second.push_back(input.keyCode); });
  platform::PumpMessages();
  EXPECT_EQ(first, std::vector<int>{65});
  EXPECT_EQ(second, std::vector<int>{66}) << "the handler of the time it is dispatched";

  ASSERT_TRUE(platform::sim::SendWindowInput(window, {Kind::KeyUp, 67, 0, 0}));
  // The window goes while key 67 is still queued. The pump must then drop the message without
  // calling the second handler, whose list stays at 66.
  platform::sim::DestroyHostWindow(window);
  platform::PumpMessages();
  EXPECT_EQ(second, std::vector<int>{66}) << "a window gone takes nothing";
  // A destroyed window refuses input at the sending call, just as a window without a handler does.
  EXPECT_FALSE(platform::sim::SendWindowInput(window, {Kind::KeyDown, 65, 0, 0}));
}

}  // namespace
