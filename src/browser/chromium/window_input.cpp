/*
 * Translates input of a host window into DevTools commands and sends them to the page that holds
 * the window. The shared state is a map from window to target: taking a window writes an entry,
 * and releasing it removes the entry. The window's handler looks the target up again at each
 * input, so a change of owner takes effect at once. The translation itself touches no state.
 */
#include "browser/chromium/window_input.h"

#include <map>
#include <string>

#include "browser/chromium/browser_objects.h"

namespace chromium {
namespace {

using nlohmann::json;

struct KeyName {
  int keyCode;
  const char* code;
  const char* key;
};

// The keys whose names do not follow from their code: letters and digits are made below.
constexpr KeyName kKeyNames[] = {
    {8, "Backspace", "Backspace"},   {9, "Tab", "Tab"},         {13, "Enter", "Enter"},
    {16, "ShiftLeft", "Shift"},      {17, "ControlLeft", "Control"}, {18, "AltLeft", "Alt"},
    {27, "Escape", "Escape"},        {32, "Space", " "},        {33, "PageUp", "PageUp"},
    {34, "PageDown", "PageDown"},    {35, "End", "End"},        {36, "Home", "Home"},
    {37, "ArrowLeft", "ArrowLeft"},  {38, "ArrowUp", "ArrowUp"}, {39, "ArrowRight", "ArrowRight"},
    {40, "ArrowDown", "ArrowDown"},  {45, "Insert", "Insert"},  {46, "Delete", "Delete"},
};

// The DOM code and key of a virtual-key code: "KeyA" and "a", "Digit1" and "1", "F5" and "F5";
// an unknown code has none ("" and "Unidentified").
std::pair<std::string, std::string> NamesOf(int keyCode) {
  if (keyCode >= 'A' && keyCode <= 'Z') {
    // Code 81 gives "KeyQ" and 81 - 65 + 97 = 113, "q". Shift is not considered, so the key is
    // lowercase.
    return {std::string("Key") + static_cast<char>(keyCode), std::string(1, static_cast<char>(keyCode - 'A' + 'a'))};
  }
  if (keyCode >= '0' && keyCode <= '9') return {"Digit" + std::string(1, static_cast<char>(keyCode)), std::string(1, static_cast<char>(keyCode))};
  // 112 gives "F1" and 123 gives "F12".
  if (keyCode >= 112 && keyCode <= 123) return {"F" + std::to_string(keyCode - 111), "F" + std::to_string(keyCode - 111)};
  for (const KeyName& name : kKeyNames) {
    if (name.keyCode == keyCode) return {name.code, name.key};
  }
  return {"", "Unidentified"};
}

// Allocated once and never freed, so no destructor runs at exit. The weak pointers keep an entry
// from holding its target alive.
std::map<platform::Window, std::weak_ptr<Target>>& InputTargets() {
  static auto* targets = new std::map<platform::Window, std::weak_ptr<Target>>;
  return *targets;
}

void Dispatch(platform::Window window, const platform::WindowInput& input) {
  auto found = InputTargets().find(window);
  if (found == InputTargets().end()) return;
  // The lock keeps the target alive through the send. Input for a target that is gone or not
  // usable is dropped.
  const std::shared_ptr<Target> target = found->second.lock();
  if (!target || !target->usable()) return;
  InputEvent event = InputEventOf(input);
  target->connection->Send(event.method, std::move(event.params), target->session);
}

}  // namespace

InputEvent InputEventOf(const platform::WindowInput& input) {
  using Kind = platform::WindowInput::Kind;
  if (input.kind == Kind::ButtonDown || input.kind == Kind::ButtonUp) {
    const bool down = input.kind == Kind::ButtonDown;
    return {"Input.dispatchMouseEvent",
            {{"type", down ? "mousePressed" : "mouseReleased"},
             {"x", input.x},
             {"y", input.y},
             {"button", "left"},
             {"buttons", down ? 1 : 0},
             {"clickCount", 1}}};
  }
  const auto [code, key] = NamesOf(input.keyCode);
  const bool down = input.kind == Kind::KeyDown;
  // "a", "5" and the space have one character; names such as "Enter" or "F5" do not and go out as
  // rawKeyDown without text.
  const bool printable = key.size() == 1;  // a character: its key down also types it
  json params = {{"type", down ? (printable ? "keyDown" : "rawKeyDown") : "keyUp"},
                 {"windowsVirtualKeyCode", input.keyCode},
                 {"nativeVirtualKeyCode", input.keyCode},
                 {"code", code},
                 {"key", key}};
  if (down && printable) params["text"] = key;
  return {"Input.dispatchKeyEvent", std::move(params)};
}

void TakeWindowInput(const std::shared_ptr<Target>& target, platform::Window window) {
  // Must come before inputWindow is overwritten, since the release finds the previous window
  // through it.
  ReleaseWindowInput(*target);
  target->inputWindow = window;
  InputTargets()[window] = target;
  // The handler captures the window and not the target, so it neither owns the target nor keeps a
  // stale pointer to it.
  platform::SetWindowInputHandler(window, [window](const platform::WindowInput& input) { Dispatch(window, input); });
}

void ReleaseWindowInput(const Target& target) {
  auto found = InputTargets().find(target.inputWindow);
  // When another target has taken the window since, its entry and handler must stay.
  if (found == InputTargets().end() || found->second.lock().get() != &target) return;
  InputTargets().erase(found);
  platform::SetWindowInputHandler(target.inputWindow, nullptr);
}

}  // namespace chromium
