// The host side of the scene benchmarks: the plug-in's exports called in this process, host
// variables with the time of their last write, rectangles, and waiting on the browser's pipe.
#pragma once

#include <chrono>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "in_process_host.h"
#include "platform/platform.h"

namespace bench {

using Clock = std::chrono::steady_clock;

struct Variable {
  std::string value;
  int writes = 0;
  Clock::time_point writtenAt;
};
std::map<std::string, Variable>& Variables();

// Hands the host callbacks to the plug-in through its exports.
void StartHost();

// Rectangles and pumping, from the in-process host.
using test_host::AddRectangle;
using test_host::PumpFor;
using test_host::PumpUntil;

// A parameter array of seven slots, slot 0 first; nullopt and slots not given are null.
class Slots {
 public:
  Slots(std::initializer_list<std::optional<std::string>> texts);
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;
  char** get() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// Runs one action through _nbExecAction.
void Exec(int actionId, Slots& slots);
void Exec(int actionId, std::initializer_list<std::optional<std::string>> texts);

// Creates a scene with VeyraCreate and waits for its "ready"; false when it never came.
bool CreateReadyScene(const std::string& rectName, const std::string& messageVar);

// Figures of a set of samples in milliseconds.
struct Summary {
  double median;
  double p99;
  double min;
  double max;
  std::size_t count;
};
Summary Summarise(std::vector<double> samplesMs);
double Milliseconds(Clock::duration span);

}  // namespace bench
