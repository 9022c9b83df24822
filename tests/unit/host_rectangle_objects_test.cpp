// The host stand-in's answer to the window query, which veyra-host and the tests' hosts share.
#include "rectangle_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "host_system.h"

namespace {

// The answer to a code 7 request for `name`, or "(not answered)".
std::string AnswerFor(std::int32_t code, const char* name) {
  char* buffer = name ? hostsys::AllocHostString(name) : nullptr;
  const bool answered = host_objects::AnswerWindowQuery(code, &buffer);
  std::string text = answered ? (buffer ? buffer : "(null)") : "(not answered)";
  hostsys::FreeHostString(buffer);
  return text;
}

TEST(HostRectangleObjects, AnswerTheWindowOfANameInAnyAsciiCase) {
  host_objects::ClearRectangleObjects();
  host_objects::AddRectangleObject("Rectangle1", 4242);
  host_objects::AddRectangleObject("Würfel", 77);
  host_objects::SetRectangleAnswer("Odd", "  +12xyz");
  const struct {
    std::int32_t code;
    const char* name;
    const char* answer;
  } cases[] = {
      {7, "Rectangle1", "4242"},
      {7, "RECTANGLE1", "4242"},
      {7, "Würfel", "77"},
      {7, "WÜRFEL", "0"},  // only A..Z fold
      {7, "Rectangle2", "0"},
      {7, "", "0"},
      {7, nullptr, "0"},
      {7, "Odd", "  +12xyz"},
      {8, "Rectangle1", "(not answered)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerFor(c.code, c.name), c.answer) << "code " << c.code << ", " << (c.name ? c.name : "null");
  }
  EXPECT_FALSE(host_objects::AnswerWindowQuery(7, nullptr));
  host_objects::ClearRectangleObjects();
  EXPECT_EQ(AnswerFor(7, "Rectangle1"), "0");
}

}  // namespace
