// The scene benchmarks, each against a baseline measured in the same run and the same Chromium:
//   roundtrip  2,000 VeyraGetPosition actions, _nbExecAction to the text in the variable, against
//              the same statement as bare Runtime.evaluate round trips on the scene's session
//   start      VeyraCreate to "ready", against a bare page with the same script elements
//   frame      ms per frame over 300 frames of a scene built with actions, against the same
//              content written directly against three.js (bench/frame_baseline.html)
//   spare      a second scene started from the spare page against one started cold; the first
//              scene of a host; the spare's memory (PSS of the browser's processes) and its
//              processor time while it waits, each against the same browser without it
// The first three run with the spare page switched off, so that each start is a cold one.
// Each prints RESULT lines; no figure passes or fails.
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "actions/command.h"
#include "bare_browser.h"
#include "bench_host.h"
#include "browser_processes.h"
#include "catalogue/action_ids.h"
#include "page/page_libraries.h"
#include "platform/posix/sim.h"
#include "scene/page_deploy.h"
#include "scene/scene_api.h"
#include "scene/spare_page.h"

namespace bench {
namespace {

using namespace catalogue::ids;

// The format attribute lets the compiler check the arguments against the format string. The flush
// brings each line out at once, even into a pipe, while later benchmarks are still running.
__attribute__((format(printf, 1, 2))) void Result(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::printf("RESULT ");
  std::vprintf(format, args);
  std::printf("\n");
  std::fflush(stdout);
  va_end(args);
}

// One line of the table that scripts/bench.sh prints: name, figure, baseline, ratio, target.
void Row(const std::string& name, const std::string& figure, const std::string& baseline, double ratio,
         const std::string& target) {
  std::printf("ROW\t%s\t%s\t%s\t%.3f\t%s\n", name.c_str(), figure.c_str(), baseline.c_str(), ratio, target.c_str());
  std::fflush(stdout);
}

// Ms(1.5) gives "1.500 ms"; an empty unit gives the bare number, as the list of rounds in
// FrameCost uses it.
std::string Ms(double value, const char* unit = " ms") {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f%s", value, unit);
  return text;
}

// A figure over its samples: the median, then the least and the most, and how many.
std::string Spread(const Summary& summary, const char* unit = " ms") {
  char text[160];
  std::snprintf(text, sizeof text, "%.3f%s (min %.3f, max %.3f, n %zu)", summary.median, unit, summary.min, summary.max,
                summary.count);
  return text;
}

// ---- round trip ----------------------------------------------------------------------------

double PlugInRoundTripMs(Slots& slots) {
  // The reference stays good while the callback writes to the map, since std::map does not move
  // its elements.
  Variable& variable = Variables()["[Position]"];
  // Waits on the write count, not the value: the box does not move, so each reply carries the same
  // text.
  const int before = variable.writes;
  const auto start = Clock::now();
  Exec(kGetPosition, slots);
  if (!PumpUntil([&] { return variable.writes > before; })) return -1;
  // The end is the time stored by the callback, so what the pump does after the write is not
  // counted. A wait that ran out has already returned -1.
  return Milliseconds(variable.writtenAt - start);
}

// The time covers sending, pumping and turning the reply into text. An empty answer means a failed
// evaluation and gives -1.
double BareRoundTripMs(const std::string& statement) {
  const auto start = Clock::now();
  if (EvaluateOnSession("Rectangle1", statement).empty()) return -1;
  return Milliseconds(Clock::now() - start);
}

bool RoundTrip(int actions) {
  AddRectangle("Rectangle1", 640, 480);
  if (!CreateReadyScene("Rectangle1", "[SceneMsg]")) return false;
  Exec(kCreateBox, {"Rectangle1", "box1"});
  Slots slots{"Rectangle1", "box1", "[Position]"};
  const std::string statement = actions::BuildCommand(kGetPosition, slots.get())->text;

  for (int i = 0; i < 100; ++i) {  // warm-up of both paths
    PlugInRoundTripMs(slots);
    BareRoundTripMs(statement);
  }
  // Blocks of 100, alternating which path goes first, so that drift falls on both.
  std::vector<double> plugIn;
  std::vector<double> bare;
  for (int block = 0; static_cast<int>(plugIn.size()) < actions; ++block) {
    for (int pass = 0; pass < 2; ++pass) {
      const bool plugInPass = (block + pass) % 2 == 0;
      for (int i = 0; i < 100; ++i) {
        const double ms = plugInPass ? PlugInRoundTripMs(slots) : BareRoundTripMs(statement);
        if (ms < 0) return false;
        (plugInPass ? plugIn : bare).push_back(ms);
      }
    }
  }
  if (Variables()["[Position]"].value != "0.000,0.000,0.000") return false;
  const Summary p = Summarise(plugIn);
  const Summary b = Summarise(bare);
  Result("round trip: %zu actions; plug-in median %.3f ms p99 %.3f ms; bare Runtime.evaluate median %.3f ms p99 %.3f ms",
         plugIn.size(), p.median, p.p99, b.median, b.p99);
  Result("round trip ratio: median %.3f, p99 %.3f (target <= 1.1)", p.median / b.median, p.p99 / b.p99);
  Row("action round trip, median", Spread(p), Spread(b) + " bare Runtime.evaluate", p.median / b.median, "<= 1.1");
  Row("action round trip, p99", Ms(p.p99), Ms(b.p99) + " bare Runtime.evaluate", p.p99 / b.p99, "<= 1.1");
  Exec(kDelete, {"Rectangle1"});
  return true;
}

// ---- scene start -----------------------------------------------------------------------------

// The page's script elements, in order, in an otherwise empty document that posts "ready".
std::string BarePageText(int* scripts) {
  const std::string page = scene::BuildServedScenePage();
  // Matches only script elements whose first attribute is src and whose body is empty, so the
  // page's inline scripts are not copied. Further attributes after src are kept as they stand.
  const std::regex element("<script src=\"[^\"]*\"[^>]*></script>");
  std::string text = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n<body>\n";
  *scripts = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), element); it != std::sregex_iterator(); ++it) {
    text += it->str() + "\n";
    ++*scripts;
  }
  return text + "<script>chrome.webview.postMessage('ready');</script>\n</body>\n</html>\n";
}

// VeyraCreate to "ready" of a scene over the rectangle, removed afterwards; -1 when it never came.
double PlugInStartMs(const std::string& rect = "Starting") {
  const std::string messageVar = "[" + rect + "Msg]";
  Variables().erase(messageVar);
  const auto start = Clock::now();
  Exec(kCreate, {rect, messageVar});
  if (!PumpUntil([&] { return Variables()[messageVar].value == "ready"; })) return -1;
  const double ms = Milliseconds(Variables()[messageVar].writtenAt - start);
  Exec(kDelete, {rect});
  return ms;
}

// Uses the same clock points as PlugInStartMs: just before the request and at the write of
// "ready". The page is closed on success and on timeout alike; after a timeout writtenAt says
// nothing about a ready page, so ms is dropped for -1.
double BareStartMs(platform::Window window, const std::string& folder, const std::string& file) {
  Variables().erase("[BareMsg]");
  const auto start = Clock::now();
  BarePage* page = OpenBarePage(window, folder, file, "[BareMsg]");
  const bool ready = PumpUntil([] { return Variables()["[BareMsg]"].value == "ready"; });
  const double ms = Milliseconds(Variables()["[BareMsg]"].writtenAt - start);
  CloseBarePage(page);
  return ready ? ms : -1;
}

// A folder of this run holding the plug-in's library files at their paths on the public hosts,
// for the baseline pages to load as the scenes do, from the page host; removed at exit.
const std::string& LibraryFolder() {
  static const std::string folder = [] {
    const std::string made =
        std::filesystem::temp_directory_path() / ("veyra-bench-" + std::to_string(getpid())) / "";
    for (const page::LibraryFile& file : page::LibraryFiles()) {
      const std::filesystem::path path = made + std::string(file.path.substr(1));
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << file.bytes;
    }
    std::atexit([] { std::filesystem::remove_all(LibraryFolder()); });
    return made;
  }();
  return folder;
}

bool SceneStart(int runs) {
  const platform::Window window = AddRectangle("Starting", 640, 480);
  if (PlugInStartMs() < 0) return false;  // the first one also starts Chromium

  const std::string& folder = LibraryFolder();
  int scripts = 0;
  std::ofstream(folder + "bare.html") << BarePageText(&scripts);
  // Besides the bare page, the ScenePage itself opened through the browser door alone: what
  // the plug-in adds on top of its own page.
  std::ofstream(folder + "scene.html") << scene::BuildServedScenePage();

  std::vector<double> plugIn;
  std::vector<double> bare;
  std::vector<double> pageAlone;
  for (int run = 0; run < runs; ++run) {
    // The order turns each run, so that no path always follows another.
    for (int step = 0; step < 3; ++step) {
      const int which = (run + step) % 3;
      const double ms = which == 0   ? PlugInStartMs()
                        : which == 1 ? BareStartMs(window, folder, "bare.html")
                                     : BareStartMs(window, folder, "scene.html");
      if (ms < 0) return false;
      (which == 0 ? plugIn : which == 1 ? bare : pageAlone).push_back(ms);
    }
  }
  const Summary p = Summarise(plugIn);
  const Summary b = Summarise(bare);
  const Summary s = Summarise(pageAlone);
  Result("scene start: %d runs; VeyraCreate to ready median %.1f ms; bare page with the same %d scripts median %.1f ms; ratio %.3f (target <= 1.1)",
         runs, p.median, scripts, b.median, p.median / b.median);
  Result("scene start: the ScenePage opened without the plug-in median %.1f ms; VeyraCreate / that %.3f",
         s.median, p.median / s.median);
  Row("scene start, VeyraCreate to ready", Spread(p), Spread(b) + " bare page, " + std::to_string(scripts) + " scripts",
      p.median / b.median, "<= 1.1");
  Row("  (same, against the ScenePage without the plug-in)", Spread(p), Spread(s) + " ScenePage via the door",
      p.median / s.median, "-");
  return true;
}

// ---- frame cost ------------------------------------------------------------------------------

// Posts "frames:<ms per frame>" after 300 animation frames.
constexpr char kMeasureFrames[] =
    "(function(){var n=0,t0=0;function f(t){if(n===0)t0=t;"
    "if(n===300){chrome.webview.postMessage('frames:'+((t-t0)/300).toFixed(3));return;}"
    "n++;requestAnimationFrame(f);}requestAnimationFrame(f);})();0";

// Action parameters are texts, so positions are written with three decimals: -1.35 becomes
// "-1.350".
std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The benchmark scene, built with actions; the same content as bench/frame_baseline.html.
void BuildFrameScene(const std::string& rect) {
  // The digits of i are the place in a grid of 10 by 10 by 10. Box 237 has column 7, row 3 and
  // layer 2, which gives x 0.75, y 1.1 and z -0.75. A change here has to be made in the
  // hand-written page too, or the ratio compares different scenes.
  for (int i = 0; i < 1000; ++i) {
    const std::string name = "b" + std::to_string(i);
    Exec(kCreateBox, {rect, name, "0.15", "0.15", "0.15", "44aaff"});
    Exec(kSetPosition, {rect, name, Coordinate((i % 10 - 4.5) * 0.3), Coordinate((i / 10 % 10) * 0.3 + 0.2),
                        Coordinate((i / 100 - 4.5) * 0.3)});
    Exec(kRotate, {rect, name, "1", "2", "0"});
  }
  Exec(kCreateParticles, {rect, "sparks", "2000", "ffaa00", "0.05", "4"});
  Exec(kEnablePhysics, {rect, "0", "-9.82", "0"});
  Exec(kCreatePlane, {rect, "ground", "20", "20", "888888"});
  Exec(kAddPhysicsBody, {rect, "ground", "plane", "0"});
  // Five rows of ten, as i / 10 is an integer division: sphere 49 starts at x 2.7 and y 6.
  for (int i = 0; i < 50; ++i) {
    const std::string name = "s" + std::to_string(i);
    Exec(kCreateSphere, {rect, name, "0.15", "ff4444"});
    Exec(kSetPosition, {rect, name, Coordinate((i % 10 - 4.5) * 0.6), Coordinate(4 + (i / 10) * 0.5), "1.5"});
    Exec(kAddPhysicsBody, {rect, name, "sphere", "1"});
  }
}

double FramesOf(const std::string& messageVar) {
  // rfind with position 0 tests for the prefix, so a "ready" still in the variable does not end
  // the wait. Ten minutes for 300 frames leaves room for a renderer that takes up to 2 seconds per
  // frame.
  if (!PumpUntil([&] { return Variables()[messageVar].value.rfind("frames:", 0) == 0; }, std::chrono::minutes(10))) {
    std::fprintf(stderr, "no frame figure in %s (last message: %s)\n", messageVar.c_str(),
                 Variables()[messageVar].value.c_str());
    return -1;
  }
  // Skips the seven characters of the prefix: "frames:16.667" gives 16.667.
  return std::atof(Variables()[messageVar].value.c_str() + 7);
}

// CreateReadyScene clears the message variable, so a figure from an earlier round cannot be read
// as this one.
double PlugInFrameMs() {
  if (!CreateReadyScene("Frames", "[FrameMsg]")) {
    std::fprintf(stderr, "the frame scene never became ready\n");
    return -1;
  }
  BuildFrameScene("Frames");
  PumpFor(std::chrono::seconds(2));  // shaders compiled, bodies falling
  // kExecute passes the script on unchanged. Its first callback sets t0 at n = 0 and the one at n
  // = 300 posts, so 300 whole intervals are averaged. The figure comes back as a page message, not
  // as the result of the action.
  Exec(kExecute, {"Frames", kMeasureFrames});
  const double ms = FramesOf("[FrameMsg]");
  Exec(kDelete, {"Frames"});
  return ms;
}

// Follows the steps of PlugInFrameMs, with the same two seconds of settling and the same measuring
// script, so that only the way the scene was built differs. A page that never reports ready leaves
// ms at -1 and is still closed.
double HandWrittenFrameMs(platform::Window window, const std::string& folder) {
  Variables().erase("[HandMsg]");
  BarePage* page = OpenBarePage(window, folder, "frame_baseline.html", "[HandMsg]");
  double ms = -1;
  if (PumpUntil([] { return Variables()["[HandMsg]"].value == "ready"; })) {
    PumpFor(std::chrono::seconds(2));
    RunInBarePage(page, kMeasureFrames);
    ms = FramesOf("[HandMsg]");
  } else {
    std::fprintf(stderr, "the hand-written page never became ready\n");
  }
  CloseBarePage(page);
  return ms;
}

bool FrameCost(int rounds, const std::string& benchFolder) {
  const platform::Window window = AddRectangle("Frames", 480, 360);
  // The hand-written page loads its two libraries by relative address, from the same folder.
  std::filesystem::copy_file(benchFolder + "frame_baseline.html", LibraryFolder() + "frame_baseline.html",
                             std::filesystem::copy_options::overwrite_existing);
  std::vector<double> plugIn;
  std::vector<double> hand;
  for (int round = 0; round < rounds; ++round) {
    const bool plugInFirst = round % 2 == 0;
    const double first = plugInFirst ? PlugInFrameMs() : HandWrittenFrameMs(window, LibraryFolder());
    const double second = plugInFirst ? HandWrittenFrameMs(window, LibraryFolder()) : PlugInFrameMs();
    if (first < 0 || second < 0) return false;
    plugIn.push_back(plugInFirst ? first : second);
    hand.push_back(plugInFirst ? second : first);
  }
  std::string each;
  for (int round = 0; round < rounds; ++round) {
    each += (round ? ", " : "") + Ms(plugIn[round], "") + "/" + Ms(hand[round], "");
  }
  Result("frame cost, each round (actions/hand-written, ms per frame): %s", each.c_str());
  const Summary p = Summarise(plugIn);
  const Summary h = Summarise(hand);
  Result("frame cost: %d rounds of 300 frames; scene built with actions %.2f ms/frame; hand-written page %.2f ms/frame; ratio %.3f (target <= 1.05)",
         rounds, p.median, h.median, p.median / h.median);
  Row("frame cost, 1000 boxes + 2000 particles + 50 bodies", Spread(p, " ms/frame"),
      Spread(h, " ms/frame") + " hand-written three.js", p.median / h.median, "<= 1.05");
  return true;
}

// ---- spare page ------------------------------------------------------------------------------

void SwitchSpare(bool on) {
  if (on) {
    unsetenv("VEYRA_NO_SPARE_PAGE");
  } else {
    setenv("VEYRA_NO_SPARE_PAGE", "1", 1);
  }
}

// A spare made now at the size of the rectangle `sizedLike`, loaded and parked, its page settled.
bool ReadySpare(platform::Window sizedLike) {
  SwitchSpare(true);
  scene::ScheduleSparePage(sizedLike);
  if (!PumpUntil([] { return scene::CurrentSpare() == scene::SpareState::kReady; })) {
    std::fprintf(stderr, "the spare page never became ready\n");
    return false;
  }
  PumpFor(std::chrono::milliseconds(500));
  return true;
}

// Samples of the browser's load with and without a parked spare.
constexpr int kSpareSamples = 5;

struct BrowserLoad {
  double pssMb;
  double corePercent;  // of one core, over the span
};

BrowserLoad MeasureBrowser(std::chrono::seconds span) {
  const std::vector<pid_t> processes = test_host::BrowserProcessTree();
  const long long ticksBefore = test_host::ProcessorTicks(processes);
  const auto start = Clock::now();
  PumpFor(span);
  const double seconds = Milliseconds(Clock::now() - start) / 1000;
  const long long ticks = test_host::ProcessorTicks(processes) - ticksBefore;
  return {test_host::ProportionalSetKib(test_host::BrowserProcessTree()) / 1024.0,
          100.0 * ticks / sysconf(_SC_CLK_TCK) / seconds};
}

bool SpareStart(int runs) {
  // The first scene of a host: the browser starts with it.
  scene::ShutdownSceneHosting();
  platform::PumpMessages();
  SwitchSpare(false);
  const platform::Window first = AddRectangle("First", 640, 480);
  AddRectangle("Second", 640, 480);
  AddRectangle("Resized", 480, 360);  // a second scene of another size: the spare is resized
  Variables().erase("[FirstMsg]");
  const auto firstStart = Clock::now();
  if (!CreateReadyScene("First", "[FirstMsg]")) return false;
  const double firstMs = Milliseconds(Variables()["[FirstMsg]"].writtenAt - firstStart);
  if (PlugInStartMs("Second") < 0) return false;  // a warm-up of the cold path

  // Cold, warm, warm at another size, in turn.
  std::vector<double> samples[3];
  for (int run = 0; run < 3 * runs; ++run) {
    const int kind = run % 3;
    if (kind > 0 && !ReadySpare(first)) return false;
    const double ms = PlugInStartMs(kind == 2 ? "Resized" : "Second");
    SwitchSpare(false);
    if (ms < 0) {
      std::fprintf(stderr, "a second scene (kind %d) never became ready\n", kind);
      return false;
    }
    samples[kind].push_back(ms);
  }

  // The spare's own cost: with no scene left and the closed pages' processes gone, the browser
  // without a spare, then with one parked, in turn: one sample of each varies by far more than
  // the spare costs.
  Exec(kDelete, {"First"});
  PumpFor(std::chrono::seconds(3));
  std::vector<double> pss[2];    // without, with
  std::vector<double> cores[2];  // without, with
  for (int sample = 0; sample < kSpareSamples; ++sample) {
    const BrowserLoad without = MeasureBrowser(std::chrono::seconds(3));
    if (!ReadySpare(first)) return false;
    SwitchSpare(false);
    PumpFor(std::chrono::seconds(2));
    const BrowserLoad with = MeasureBrowser(std::chrono::seconds(3));
    scene::ReleaseSparePage();
    PumpFor(std::chrono::seconds(2));
    pss[0].push_back(without.pssMb);
    pss[1].push_back(with.pssMb);
    cores[0].push_back(without.corePercent);
    cores[1].push_back(with.corePercent);
  }
  const Summary pssWithout = Summarise(pss[0]);
  const Summary pssWith = Summarise(pss[1]);
  const Summary coreWithout = Summarise(cores[0]);
  const Summary coreWith = Summarise(cores[1]);

  const Summary c = Summarise(samples[0]);
  const Summary w = Summarise(samples[1]);
  const Summary r = Summarise(samples[2]);
  Result("spare page: %d runs each; second scene VeyraCreate to ready from the spare median %.2f ms p99 %.2f ms; cold median %.1f ms; ratio %.4f (target <= 0.05, <= 20 ms)",
         runs, w.median, w.p99, c.median, w.median / c.median);
  Result("spare page: a second scene of another size from the spare median %.2f ms p99 %.2f ms; ratio to cold %.4f",
         r.median, r.p99, r.median / c.median);
  Result(
      "spare page: first scene of a host %.1f ms; browser PSS median %.1f MB with the spare, %.1f MB without (+%.1f "
      "MB, target <= 50) over %d samples each; browser processor time median %.2f %% of a core with the spare, %.2f %% "
      "without (target <= 5 %% more)",
      firstMs, pssWith.median, pssWithout.median, pssWith.median - pssWithout.median, kSpareSamples, coreWith.median,
      coreWithout.median);
  Row("second scene from the spare, VeyraCreate to ready", Spread(w), Spread(c) + " cold second scene",
      w.median / c.median, "<= 0.05 (<= 20 ms)");
  Row("  (same, the rectangle of another size)", Spread(r), Spread(c) + " cold second scene", r.median / c.median, "-");
  Row("first scene of a host (browser start included)", Ms(firstMs), Spread(c) + " cold second scene",
      firstMs / c.median, "-");
  Row("browser PSS with a parked spare", Spread(pssWith, " MB"), Spread(pssWithout, " MB") + " without it",
      pssWith.median / pssWithout.median, "<= +50 MB");
  Row("browser processor time with a parked spare", Spread(coreWith, " % core"),
      Spread(coreWithout, " % core") + " without it", coreWithout.median > 0 ? coreWith.median / coreWithout.median : 0,
      "<= +5 % core");
  return true;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  const std::string benchFolder = argc > 2 ? argv[2] : VEYRA_BENCH_SOURCE_DIR;
  bench::StartHost();
  bench::SwitchSpare(false);
  bool ok = true;
  if (ok && (which == "all" || which == "roundtrip")) ok = bench::RoundTrip(2000);
  if (ok && (which == "all" || which == "start")) ok = bench::SceneStart(10);
  if (ok && (which == "all" || which == "frame")) ok = bench::FrameCost(5, benchFolder);
  if (ok && (which == "all" || which == "spare")) ok = bench::SpareStart(10);
  scene::ShutdownSceneHosting();
  platform::PumpMessages();
  if (!ok) std::fprintf(stderr, "scene_bench: a measurement did not complete\n");
  return ok ? 0 : 1;
}
