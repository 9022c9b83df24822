// Command building: CommandText for every action of the catalogue, in ns per command, against
// the same createBox statement written by hand with string appends (the baseline).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/text_literal.h"
#include "catalogue/catalogue.h"

namespace {

// Typical parameter texts, and the same array with every parameter null (the defaults).
char* const kValueSlots[catalogue::kMaxSlots] = {
    const_cast<char*>("Rectangle1"), const_cast<char*>("crate's lid"), const_cast<char*>("1.5"),
    const_cast<char*>("-2.25"),      const_cast<char*>("0.75"),        const_cast<char*>("ff8800"),
    const_cast<char*>("[Result]")};
// Only slot 0, the rectangle, is set; the remaining elements are null by aggregate initialisation.
char* const kNullSlots[catalogue::kMaxSlots] = {const_cast<char*>("Rectangle1")};

// Catalogue entries with id 0 are left out of the measurement.
std::vector<int> ActionIds() {
  std::vector<int> ids;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    if (catalogue::Entries()[i].id != 0) ids.push_back(catalogue::Entries()[i].id);
  }
  return ids;
}

// One iteration builds each listed action once from the same slots. The id list is made before the
// timed loop, so reading the catalogue costs nothing in the result.
void BM_EveryAction(benchmark::State& state, char* const* slots) {
  const std::vector<int> ids = ActionIds();
  std::size_t built = 0;
  for (auto _ : state) {
    for (int id : ids) {
      std::optional<actions::Command> command = actions::BuildCommand(id, slots);
      // Adds 1 when a command came back and 0 when not, so the "commands" counter falls below
      // "actions" if some ids yield none.
      built += command.has_value();
      benchmark::DoNotOptimize(command);
    }
  }
  // Counts single actions rather than passes, which makes the time per item a time per command.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
  state.counters["actions"] = static_cast<double>(ids.size());
  state.counters["commands"] = static_cast<double>(built / state.iterations());
}
BENCHMARK_CAPTURE(BM_EveryAction, values, kValueSlots);
BENCHMARK_CAPTURE(BM_EveryAction, defaults, kNullSlots);

// Builds action 10 with the typical texts; its figure is divided by that of BM_CreateBoxByHand, so
// both have to produce the same statement.
void BM_CreateBoxFromTable(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<actions::Command> command = actions::BuildCommand(10, kValueSlots);
    benchmark::DoNotOptimize(command);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateBoxFromTable);

void BM_CreateBoxByHand(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = "createBox(";
    // Slots 1 to 5 each get a trailing comma, and the closing "0,0,0)" continues from the last
    // one, giving eight arguments in all.
    for (int k = 1; k <= 5; ++k) {
      actions::AppendTextLiteral(text, kValueSlots[k]);
      text += ',';
    }
    text += "0,0,0)";
    actions::Command command{std::move(text), std::nullopt};
    // Keeps the compiler from discarding the otherwise unused command and the work behind it.
    benchmark::DoNotOptimize(command);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateBoxByHand);

// Keeps each run's time per item, to print the summary after the table.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      auto items = run.counters.find("items_per_second");
      // The rate exists only for benchmarks that call SetItemsProcessed; the test for above zero
      // guards the division. A rate of 2,000,000 items per second is stored as 500 ns.
      if (items != run.counters.end() && items->second.value > 0) {
        nsPerItem[run.benchmark_name()] = 1e9 / items->second.value;
      }
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nsPerItem;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& ns = reporter.nsPerItem;
  // Gives 0 for a benchmark that did not run, for instance when a command-line filter left it out.
  // The names must match the registered ones exactly, with the capture name after the slash.
  auto at = [&](const char* name) {
    auto found = ns.find(name);
    return found == ns.end() ? 0.0 : found->second;
  };
  const double values = at("BM_EveryAction/values");
  const double defaults = at("BM_EveryAction/defaults");
  const double table = at("BM_CreateBoxFromTable");
  const double hand = at("BM_CreateBoxByHand");
  std::printf("RESULT command building: %.0f ns per command with values, %.0f with defaults (target < 2000)\n",
              values, defaults);
  // Without a by-hand figure there is no ratio, so the comparison and the table row are both left
  // out.
  if (hand > 0) {
    std::printf("RESULT createBox from the table %.0f ns, by hand %.0f ns, ratio %.2f\n", table, hand,
                table / hand);
    std::printf("ROW\tcommand building, every action\t%.0f ns/command\tcreateBox: table %.0f ns, by hand %.0f ns"
                "\t%.3f\t< 2000 ns/command\n", values, table, hand, table / hand);
  }
  benchmark::Shutdown();
  return 0;
}
