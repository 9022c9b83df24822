/*
 * Plays the host's part for the end-to-end tests. SetUp hands the scene code a callback that
 * appends each written variable value to one process-wide record, and the helpers here read that
 * record to learn what a scene said. Values arrive while the message loop is pumped, so a test
 * starts something, pumps until the record shows it, then checks. SetUp clears the record, and
 * TearDown takes the scenes down before the rectangles they sit in.
 */
#include "scene_host.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "hostlink/host_context.h"
#include "platform/posix/sim.h"
#include "scene/registry.h"
#include "scene/scene_api.h"

namespace e2e {
namespace {

void VEYRA_STDCALL RecordVariable(const char* name, const char* value) { Variables()[name].push_back(value); }

}  // namespace

std::map<std::string, std::vector<std::string>>& Variables() {
  static std::map<std::string, std::vector<std::string>> variables;
  return variables;
}

std::string LastValue(const std::string& variable) {
  // Looks up with find, because operator[] would add an empty entry for a variable that was only
  // asked about.
  auto found = Variables().find(variable);
  return found == Variables().end() || found->second.empty() ? std::string() : found->second.back();
}

bool WasWritten(const std::string& variable, const std::string& value) {
  for (const std::string& written : Variables()[variable]) {
    if (written == value) return true;
  }
  return false;
}

bool SceneEnded(const std::string& rectName) {
  const int index = scene::FindScene(rectName.c_str());
  // FindScene gives a negative index for an unknown rectangle, which counts as not ended.
  return index >= 0 && scene::Scenes()[index].ended;
}

void SceneHostTest::SetUp() {
  // A cache folder of this process's own: tests running side by side rewrite no page file
  // that another one's browser is reading.
  tempFolder_ = std::filesystem::temp_directory_path() / ("veyra-e2e-temp-" + std::to_string(getpid()));
  std::filesystem::create_directories(tempFolder_);
  const std::string folder = tempFolder_.string() + "/";
  platform::sim::SetTempFolder(std::u16string(folder.begin(), folder.end()));
  // The second place for the cache folder, never the user's own: missing unless a test makes it.
  setenv("XDG_CACHE_HOME", (tempFolder_ / "local-data").c_str(), 1);
  hostlink::Host().setVariable = RecordVariable;
  hostlink::Host().interfaceAccess = test_host::AnswerInterfaceAccess;
  Variables().clear();
  platform::sim::ClearMessageLog();
}

void SceneHostTest::TearDown() {
  scene::ShutdownSceneHosting();
  // Messages left over from the shutdown are handled while the rectangles still exist.
  platform::PumpMessages();
  test_host::DestroyRectangles();
  platform::sim::SetTempFolder(u"");
  std::filesystem::remove_all(tempFolder_);
}

bool SceneHostTest::CreateReadyScene(const std::string& rectName, const std::string& messageVar) {
  if (!scene::CreateRenderer(rectName.c_str(), messageVar.c_str())) return false;
  return PumpUntil([&] { return WasWritten(messageVar, "ready"); });
}

std::string SceneHostTest::Evaluate(const std::string& rectName, const std::string& script) {
  // Each run gets a variable of its own ("[Result1]", then "[Result2]"), so a late value from a
  // script given up on can't pass for this one's.
  static int runs = 0;
  const std::string variable = "[Result" + std::to_string(++runs) + "]";
  if (!scene::ExecuteJS(rectName.c_str(), script, variable.c_str())) return "<not run>";
  // Waits for a write and not for text, so a script whose value is the empty string still ends the
  // wait.
  if (!PumpUntil([&] { return !Variables()[variable].empty(); })) return "<no result>";
  return LastValue(variable);
}

}  // namespace e2e
