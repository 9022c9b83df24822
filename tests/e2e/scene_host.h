// The host side of the end-to-end tests: rectangles, variables and waiting on the pump.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace e2e {

// Every value written into each host variable, in order.
std::map<std::string, std::vector<std::string>>& Variables();
std::string LastValue(const std::string& variable);  // empty when never written
bool WasWritten(const std::string& variable, const std::string& value);

// A host Rectangle object of that name with a window of that client size.
platform::Window AddRectangle(const std::string& name, int width, int height);

// Pumps messages, waiting on the browser's pipe, until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int seconds = 60);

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
