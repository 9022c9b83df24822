/*
 * Keeps a process-wide table of rectangles and answers window queries from it. Adding an object
 * sets its answer to the window in decimal, and a later override changes only the answer, while
 * direct lookups still give the real window. Adding the same name again replaces both.
 */
#include "rectangle_objects.h"

#include <map>

#include "base/ascii.h"
#include "host_system.h"

namespace host_objects {
namespace {

struct RectangleObject {
  std::uintptr_t window;
  std::string answer;
};

// Every access lowercases the name first; a key stored any other way would not be found.
std::map<std::string, RectangleObject>& Objects() {  // by lowercase name
  static std::map<std::string, RectangleObject> objects;
  return objects;
}

}  // namespace

void AddRectangleObject(const std::string& name, std::uintptr_t window) {
  Objects()[base::LowerAscii(name)] = {window, std::to_string(window)};
}

void SetRectangleAnswer(const std::string& name, const std::string& text) {
  Objects()[base::LowerAscii(name)].answer = text;
}

void ClearRectangleObjects() { Objects().clear(); }

std::uintptr_t RectangleWindow(const std::string& name) {
  const auto found = Objects().find(base::LowerAscii(name));
  return found == Objects().end() ? 0 : found->second.window;
}

bool AnswerWindowQuery(std::int32_t code, char** buffer) {
  if (code != kWindowOfRectangle || !buffer) return false;
  const auto found = Objects().find(base::LowerAscii(*buffer ? *buffer : ""));
  const std::string answer = found == Objects().end() ? "0" : found->second.answer;
  // The answer is copied before this, because the requested name lives in the block being freed.
  hostsys::FreeHostString(*buffer);
  *buffer = hostsys::AllocHostString(answer);
  return true;
}

}  // namespace host_objects
