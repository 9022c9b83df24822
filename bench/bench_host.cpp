/*
 * Plays the host for the plug-in: StartHost registers RecordVariable, through which values the
 * plug-in writes reach the shared Variables() map. Exec passes parameters as an array of C
 * strings, and callers then pump until the map shows the awaited value. StartHost has to come
 * first, or no writes are recorded.
 */
#include "bench_host.h"

#include <algorithm>

#include "host/exports.h"

namespace bench {
namespace {

constexpr int kSlotCount = 7;

void VEYRA_STDCALL RecordVariable(const char* name, const char* value) {
  Variable& variable = Variables()[name ? name : ""];
  variable.value = value ? value : "";
  // Counting writes lets a waiter notice a repeated, identical value.
  ++variable.writes;
  variable.writtenAt = Clock::now();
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
  // A main window as the authoring host has, under which the plug-in parks its spare page.
  _nbInitPlugIn(AddRectangle("veyra-bench", 800, 600), &title, &publisher, &hint);
  _nbRegisterPlugIn(nullptr, 0, 0, &RecordVariable);
  _nbRegisterInterfaceAccess(&test_host::AnswerInterfaceAccess);
}

// Both vectors get full size up front, so the stored pointers stay valid; an empty text gives a
// non-null pointer, unlike nullopt.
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
  // A "ready" left from an earlier scene would end the wait at once.
  Variables().erase(messageVar);
  Exec(1, {rectName, messageVar});
  return PumpUntil([&] { return Variables()[messageVar].value == "ready"; });
}

Summary Summarise(std::vector<double> samplesMs) {
  if (samplesMs.empty()) return {0, 0, 0, 0, 0};
  std::sort(samplesMs.begin(), samplesMs.end());
  // With 2,000 samples this is index 1980; with 10 it is index 9, the maximum. The median of 10 is
  // index 5, the upper middle one.
  const std::size_t p99 = std::min(samplesMs.size() - 1, samplesMs.size() * 99 / 100);
  return {samplesMs[samplesMs.size() / 2], samplesMs[p99], samplesMs.front(), samplesMs.back(), samplesMs.size()};
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

}  // namespace bench
