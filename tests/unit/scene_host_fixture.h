// A host for the scene-hosting unit tests: rectangles answered through interface access 7
// (rectangle_objects.h),
// host variables recorded in order, the fake browser reset, pump rounds counted, and the ready
// wait's pauses recorded instead of slept.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/utf.h"
#include "fake_browser.h"
#include "hostlink/host_context.h"
#include "page/messages.h"
#include "platform/posix/sim.h"
#include "rectangle_objects.h"
#include "scene/ready_wait.h"
#include "scene/registry.h"
#include "scene/scene_api.h"
#include "scene/shared_environment.h"

class SceneHostTest : public ::testing::Test {
 public:
  using Write = std::pair<std::string, std::string>;  // variable, value

  static std::vector<Write>& Writes() {
    static std::vector<Write> writes;
    return writes;
  }
  // The pauses the ready wait asked for, in milliseconds.
  static std::vector<unsigned>& Pauses() {
    static std::vector<unsigned> pauses;
    return pauses;
  }

 protected:
  void SetUp() override {
    scene::ShutdownSceneHosting();
    fake::ResetFake();
    platform::sim::ClearMessageLog();
    Writes().clear();
    host_objects::ClearRectangleObjects();
    Pauses().clear();
    scene::SetReadyWaitPause([](unsigned milliseconds) { Pauses().push_back(milliseconds); });
    saved_ = hostlink::Host();
    hostlink::Host().setVariable = [](const char* name, const char* value) { Writes().emplace_back(name, value); };
    hostlink::Host().interfaceAccess = [](std::int32_t code, char** buffer) -> unsigned char {
      return host_objects::AnswerWindowQuery(code, buffer) ? 1 : 0;
    };
    hostlink::Host().mainWindow = 77;
    hostlink::Host().shutdown = false;
    // The second place for the cache folder, never the user's own: missing unless a test makes it.
    setenv("XDG_CACHE_HOME", LocalDataFolder().c_str(), 1);
  }

  static std::string LocalDataFolder() {
    return (std::filesystem::temp_directory_path() / ("veyra-local-data-" + std::to_string(getpid()))).string();
  }

  void TearDown() override {
    StopCountingRounds();
    hostlink::Host().shutdown = false;
    scene::ShutdownSceneHosting();
    platform::PumpMessages();
    for (platform::Window window : windows_) platform::sim::DestroyHostWindow(window);
    hostlink::Host() = saved_;
    scene::SetReadyWaitPause(nullptr);
  }

  platform::Window AddRectangle(const std::string& name, int width = 640, int height = 480) {
    const platform::Window window = platform::sim::CreateHostWindow(width, height);
    windows_.push_back(window);
    host_objects::AddRectangleObject(name, window);
    return window;
  }

  // Creates a scene over a new rectangle and lets the fake browser finish its creation.
  browser::WebView* CreateLiveScene(const std::string& name, const char* messageVar = "[Msg]") {
    AddRectangle(name);
    EXPECT_TRUE(scene::CreateRenderer(name.c_str(), messageVar));
    platform::PumpMessages();
    const int index = scene::FindScene(name.c_str());
    return index < 0 ? nullptr : scene::Scenes()[index].webView.get();
  }

  browser::WebView* CreateReadyScene(const std::string& name, const char* messageVar = "[Msg]") {
    browser::WebView* webView = CreateLiveScene(name, messageVar);
    if (webView) fake::PostPageMessage(webView, base::Utf8ToWide(page::messages::kReady));
    platform::PumpMessages();
    return webView;
  }

  // Runs `onRound` with the round number once in every pump round from now on.
  void CountRounds(std::function<void(int)> onRound) {
    ASSERT_EQ(pipe(roundPipe_), 0);
    ASSERT_EQ(write(roundPipe_[1], "x", 1), 1);  // never read: readable in every round
    roundSource_ = platform::WatchReadable(roundPipe_[0], [this, onRound] { onRound(++rounds_); });
  }
  int Rounds() const { return rounds_; }

  std::string LastMessageBoxText() const {
    const auto log = platform::sim::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }

 private:
  void StopCountingRounds() {
    if (!roundSource_) return;
    platform::StopWatching(roundSource_);
    close(roundPipe_[0]);
    close(roundPipe_[1]);
    roundSource_ = 0;
  }

  hostlink::HostContext saved_;
  std::vector<platform::Window> windows_;
  int roundPipe_[2] = {-1, -1};
  int roundSource_ = 0;
  int rounds_ = 0;
};
