// The host side of the end-to-end tests: rectangles, variables and waiting on the pump.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "in_process_host.h"
#include "platform/platform.h"

namespace e2e {

// Every value written into each host variable, in order.
std::map<std::string, std::vector<std::string>>& Variables();
std::string LastValue(const std::string& variable);  // empty when never written
bool WasWritten(const std::string& variable, const std::string& value);
// Whether the rectangle's scene has ended: its page or browser went, or its creation failed.
bool SceneEnded(const std::string& rectName);

// Rectangles and pumping, from the in-process host.
using test_host::AddRectangle;
using test_host::PumpUntil;

// A fresh host: callbacks handed over, no scenes, no rectangles, no variables.
class SceneHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates a scene and waits for its "ready"; false when it never came.
  bool CreateReadyScene(const std::string& rectName, const std::string& messageVar);
  // Runs a script and waits for its value; the value, or "<no result>".
  std::string Evaluate(const std::string& rectName, const std::string& script);

 private:
  std::filesystem::path tempFolder_;
};

}  // namespace e2e
