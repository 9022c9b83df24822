#include "bench_host.h"

#include <algorithm>

#include "host/exports.h"
#include "hostlink/host_string.h"
#include "platform/posix/sim.h"

namespace bench {
namespace {

constexpr int kSlotCount = 7;

std::map<std::string, platform::Window>& Rectangles() {
  static std::map<std::string, platform::Window> rectangles;
  return rectangles;
}

void VEYRA_STDCALL RecordVariable(const char* name, const char* value) {
  Variable& variable = Variables()[name ? name : ""];
  variable.value = value ? value : "";
  ++variable.writes;
  variable.writtenAt = Clock::now();
}

unsigned char VEYRA_STDCALL AnswerInterfaceAccess(std::int32_t code, char** buffer) {
  if (code != 7 || !buffer || !*buffer) return 0;
  auto found = Rectangles().find(*buffer);
  hostlink::StoreHostString(buffer, found == Rectangles().end() ? "0" : std::to_string(found->second));
  return 1;
}

}  // namespace

std::map<std::string, Variable>& Variables() {
  static std::map<std::string, Variable> variables;
  return variables;
}

void StartHost() {
  char* title = nullptr;
  char* publisher = nullptr;
  char* hint = nullptr;
  _nbInitPlugIn(0, &title, &publisher, &hint);
  _nbRegisterPlugIn(nullptr, 0, 0, &RecordVariable);
  _nbRegisterInterfaceAccess(&AnswerInterfaceAccess);
}

platform::Window AddRectangle(const std::string& name, int width, int height) {
  const platform::Window window = platform::sim::CreateHostWindow(width, height);
  Rectangles()[name] = window;
  return window;
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    platform::sim::WaitForMessages(50);
    platform::PumpMessages();
  }
  return true;
}

Slots::Slots(std::initializer_list<std::optional<std::string>> texts)
    : texts_(kSlotCount), pointers_(kSlotCount, nullptr) {
  int k = 0;
  for (const std::optional<std::string>& text : texts) {
    if (k == kSlotCount) break;
    if (text) {
      texts_[k] = *text;
      pointers_[k] = texts_[k].data();
    }
    ++k;
  }
}

void Exec(int actionId, Slots& slots) { _nbExecAction(actionId, slots.get()); }

void Exec(int actionId, std::initializer_list<std::optional<std::string>> texts) {
  Slots slots(texts);
  Exec(actionId, slots);
}

bool CreateReadyScene(const std::string& rectName, const std::string& messageVar) {
  Variables().erase(messageVar);
  Exec(1, {rectName, messageVar});
  return PumpUntil([&] { return Variables()[messageVar].value == "ready"; });
}

Summary Summarise(std::vector<double> samplesMs) {
  if (samplesMs.empty()) return {0, 0};
  std::sort(samplesMs.begin(), samplesMs.end());
  const std::size_t p99 = std::min(samplesMs.size() - 1, samplesMs.size() * 99 / 100);
  return {samplesMs[samplesMs.size() / 2], samplesMs[p99]};
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

}  // namespace bench
