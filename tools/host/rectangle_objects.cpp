#include "rectangle_objects.h"

#include <map>

#include "base/ascii.h"
#include "host_system.h"

namespace host_objects {
namespace {

std::map<std::string, std::string>& Answers() {  // by lowercase name
  static std::map<std::string, std::string> answers;
  return answers;
}

}  // namespace

void AddRectangleObject(const std::string& name, std::uintptr_t window) {
  Answers()[base::LowerAscii(name)] = std::to_string(window);
}

void SetRectangleAnswer(const std::string& name, const std::string& text) { Answers()[base::LowerAscii(name)] = text; }

void ClearRectangleObjects() { Answers().clear(); }

bool AnswerWindowQuery(std::int32_t code, char** buffer) {
  if (code != kWindowOfRectangle || !buffer) return false;
  const auto found = Answers().find(base::LowerAscii(*buffer ? *buffer : ""));
  const std::string answer = found == Answers().end() ? "0" : found->second;
  hostsys::FreeHostString(*buffer);
  *buffer = hostsys::AllocHostString(answer);
  return true;
}

}  // namespace host_objects
