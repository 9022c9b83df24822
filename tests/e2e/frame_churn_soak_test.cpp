// Soak: a scene's page adds and removes nested frames, 3000 of them. The host's CPU time and
// resident memory are printed for each 500 frames churned: both stay flat when a removal costs
// only its own frames and removed frames are not kept for ever. No figure is asserted; the scene
// must keep answering while it churns, and judge a new frame's requests at the end.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "faults_actions.h"
#include "scene/scene_api.h"
#include "scene_host.h"

namespace e2e {
namespace {

constexpr int kWindows = 6;
constexpr long kFramesAWindow = 500;

// Five frames, some with a frame inside, replace the previous five 50 ms after the page has made
// the last ones: the page paces itself, so that it answers scripts however busy the machine.
constexpr char kChurnScript[] = R"((function () {
  window.churned = 0;
  window.churning = true;
  let previous = [];
  const churn = () => {
    if (!window.churning) return;
    previous.forEach(frame => frame.remove());
    previous = [];
    for (let i = 0; i < 5; ++i) {
      const frame = document.createElement('iframe');
      if (i % 2) frame.srcdoc = '<iframe></iframe>'; else frame.src = 'about:blank';
      document.body.appendChild(frame);
      previous.push(frame);
    }
    window.churned += 5;
    setTimeout(churn, 50);
  };
  setTimeout(churn, 50);
})())";

double HostCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

using FrameChurn = SceneHostTest;

TEST_F(FrameChurn, ThousandsOfFramesChurnedLeaveTheSceneAnsweringAndPrintTheHostsCostPerFrame) {
  AddRectangle("Rectangle1", 200, 150);
  ASSERT_TRUE(CreateReadyScene("Rectangle1", "[Msg]"));
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1", kChurnScript, nullptr));

  double cpuPerThousand[kWindows] = {};
  long churnedBefore = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int window = 0; window < kWindows; ++window) {
    const double cpuStart = HostCpuSeconds();
    long churned = churnedBefore;
    ASSERT_TRUE(PumpUntil(
        [&] {
          churned = std::stol("0" + Evaluate("Rectangle1", "String(window.churned)"));
          return churned >= churnedBefore + kFramesAWindow;
        },
        std::chrono::minutes(10)))
        << "the page stopped churning or answering at " << churned << " frames";
    const double cpu = HostCpuSeconds() - cpuStart;
    const long frames = churned - churnedBefore;
    churnedBefore = churned;
    cpuPerThousand[window] = cpu * 1000.0 / static_cast<double>(frames);
    std::printf("frame churn: at %5.1f s, %6ld frames, host CPU %.2f s (%.3f s per 1000 frames), resident %ld KiB\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), frames, cpu,
                cpuPerThousand[window], ResidentKib());
  }
  std::printf("frame churn: host CPU per frame, last window over first: %.2f\n",
              cpuPerThousand[kWindows - 1] / cpuPerThousand[0]);

  // After thousands of removals a new frame of the scene's own page is still answered.
  Evaluate("Rectangle1", "window.churning = false, true");
  ASSERT_TRUE(scene::ExecuteJS("Rectangle1",
                               "(function () { const frame = document.createElement('iframe');"
                               " frame.srcdoc = '<script>fetch(parent.location.href).then(r =>"
                               " parent.chrome.webview.postMessage(`after churn: ` + r.status),"
                               " () => parent.chrome.webview.postMessage(`after churn: refused`))</' + 'script>';"
                               " document.body.appendChild(frame); })()",
                               nullptr));
  ASSERT_TRUE(PumpUntil([] { return LastValue("[Msg]").rfind("after churn:", 0) == 0; }));
  EXPECT_EQ(LastValue("[Msg]"), "after churn: 200");
}

}  // namespace
}  // namespace e2e
