#include "scene_host.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "hostlink/host_context.h"
#include "hostlink/host_string.h"
#include "platform/posix/sim.h"
#include "scene/scene_api.h"

namespace e2e {
namespace {

std::map<std::string, platform::Window>& Rectangles() {
  static std::map<std::string, platform::Window> rectangles;
  return rectangles;
}

void VEYRA_STDCALL RecordVariable(const char* name, const char* value) { Variables()[name].push_back(value); }

unsigned char VEYRA_STDCALL AnswerInterfaceAccess(std::int32_t code, char** buffer) {
  if (code != 7 || !buffer || !*buffer) return 0;
  auto found = Rectangles().find(*buffer);
  hostlink::StoreHostString(buffer, found == Rectangles().end() ? "0" : std::to_string(found->second));
  return 1;
}

}  // namespace

std::map<std::string, std::vector<std::string>>& Variables() {
  static std::map<std::string, std::vector<std::string>> variables;
  return variables;
}

std::string LastValue(const std::string& variable) {
  auto found = Variables().find(variable);
  return found == Variables().end() || found->second.empty() ? std::string() : found->second.back();
}

bool WasWritten(const std::string& variable, const std::string& value) {
  for (const std::string& written : Variables()[variable]) {
    if (written == value) return true;
  }
  return false;
}

platform::Window AddRectangle(const std::string& name, int width, int height) {
  const platform::Window window = platform::sim::CreateHostWindow(width, height);
  platform::sim::SetHostWindowName(window, name);
  Rectangles()[name] = window;
  return window;
}

bool PumpUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::sim::WaitForMessages(50);
    platform::PumpMessages();
  }
  return true;
}

void SceneHostTest::SetUp() {
  // A cache folder of this process's own: tests running side by side rewrite no page file
  // that another one's browser is reading.
  tempFolder_ = std::filesystem::temp_directory_path() / ("veyra-e2e-temp-" + std::to_string(getpid()));
  std::filesystem::create_directories(tempFolder_);
  const std::string folder = tempFolder_.string() + "/";
  platform::sim::SetTempFolder(std::u16string(folder.begin(), folder.end()));
  hostlink::Host().setVariable = RecordVariable;
  hostlink::Host().interfaceAccess = AnswerInterfaceAccess;
  Variables().clear();
  platform::sim::ClearMessageLog();
}

void SceneHostTest::TearDown() {
  scene::ShutdownSceneHosting();
  platform::PumpMessages();
  for (const auto& [name, window] : Rectangles()) platform::sim::DestroyHostWindow(window);
  Rectangles().clear();
  platform::sim::SetTempFolder(u"");
  std::filesystem::remove_all(tempFolder_);
}

bool SceneHostTest::CreateReadyScene(const std::string& rectName, const std::string& messageVar) {
  if (!scene::CreateRenderer(rectName.c_str(), messageVar.c_str())) return false;
  return PumpUntil([&] { return WasWritten(messageVar, "ready"); });
}

std::string SceneHostTest::Evaluate(const std::string& rectName, const std::string& script) {
  static int runs = 0;
  const std::string variable = "[Result" + std::to_string(++runs) + "]";
  if (!scene::ExecuteJS(rectName.c_str(), script, variable.c_str())) return "<not run>";
  if (!PumpUntil([&] { return !Variables()[variable].empty(); })) return "<no result>";
  return LastValue(variable);
}

}  // namespace e2e
