// Soak: 10,000 actions over 16 scenes with scenes deleted and created again as they run. Every
// result reaches its variable with its own scene's value, and the process's resident memory
// after the run stays within a bound of what it was after the first round.
#include <chrono>
#include <cstdio>
#include <string>

#include "catalogue/action_ids.h"
#include "faults_actions.h"
#include "scene_host.h"

namespace e2e {
namespace {

using namespace catalogue::ids;

constexpr int kScenes = 16;
constexpr int kActions = 10000;
constexpr int kChurnEveryRounds = 32;  // a scene is made again every 32 rounds of 32 actions
constexpr long kGrowthBoundKib = 8 * 1024;  // measured: under 1 MiB

// AddressSanitizer keeps freed blocks in quarantine, so resident memory grows by design there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

using Soak = SceneHostTest;

std::string RectOf(int scene) { return "Rect" + std::to_string(scene); }
std::string ResultOf(int scene) { return "[Pos" + std::to_string(scene) + "]"; }
std::string MessageOf(int scene) { return "[Msg" + std::to_string(scene) + "]"; }
std::string PositionOf(int scene) { return std::to_string(scene) + ".000,0.000,0.000"; }

bool IsReady(int scene) { return WasWritten(MessageOf(scene), "ready"); }

void AddBox(int scene) {
  Act(kCreateBox, {RectOf(scene), "box"});
  Act(kSetPosition, {RectOf(scene), "box", std::to_string(scene)});
}

// The scene made again, by delete and create or by create alone, with its box.
bool MakeSceneAgain(int scene, bool deleteFirst) {
  if (deleteFirst) Act(kDelete, {RectOf(scene)});
  Variables().erase(MessageOf(scene));
  Act(kCreate, {RectOf(scene), MessageOf(scene)});
  if (!PumpUntil([&] { return IsReady(scene); })) return false;
  AddBox(scene);
  return true;
}

TEST_F(Soak, TenThousandActionsOverSixteenScenesWithChurn) {
  for (int scene = 0; scene < kScenes; ++scene) AddRectangle(RectOf(scene), 160, 120);
  for (int scene = 0; scene < kScenes; ++scene) Act(kCreate, {RectOf(scene), MessageOf(scene)});
  ASSERT_TRUE(PumpUntil([] {
    for (int scene = 0; scene < kScenes; ++scene) {
      if (!IsReady(scene)) return false;
    }
    return true;
  }));
  for (int scene = 0; scene < kScenes; ++scene) AddBox(scene);

  int actions = 0;
  int results = 0;
  int remade = 0;
  long baselineKib = 0;
  double remakingSeconds = 0;
  for (int round = 0; actions < kActions; ++round) {
    // One round: a rotation and a position query in every scene, then every value awaited.
    for (int scene = 0; scene < kScenes && actions < kActions; ++scene) {
      Variables().erase(ResultOf(scene));
      Act(kSetRotation, {RectOf(scene), "box", std::to_string(round % 360)});
      Act(kGetPosition, {RectOf(scene), "box", ResultOf(scene)});
      actions += 2;
    }
    ASSERT_TRUE(PumpUntil([] {
      for (int scene = 0; scene < kScenes; ++scene) {
        if (Variables()[ResultOf(scene)].empty()) return false;
      }
      return true;
    })) << "round " << round;
    for (int scene = 0; scene < kScenes; ++scene) {
      ASSERT_EQ(LastValue(ResultOf(scene)), PositionOf(scene)) << "round " << round;
      ++results;
    }
    if (round == 0) baselineKib = ResidentKib();
    if (round % kChurnEveryRounds == kChurnEveryRounds - 1) {
      const int scene = (round / kChurnEveryRounds) % kScenes;
      const auto start = std::chrono::steady_clock::now();
      ASSERT_TRUE(MakeSceneAgain(scene, remade % 2 == 0)) << "remaking " << scene;
      remakingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      actions += remade % 2 == 0 ? 4 : 3;
      ++remade;
    }
  }
  const long endKib = ResidentKib();
  std::printf("soak: %d actions, %d results, %d scenes made again (%.1f s); resident %ld KiB after round 0, "
              "%ld KiB at the end (growth %ld KiB, bound %ld KiB)\n",
              actions, results, remade, remakingSeconds, baselineKib, endKib, endKib - baselineKib, kGrowthBoundKib);
  RecordProperty("resident_growth_kib", static_cast<int>(endKib - baselineKib));
  EXPECT_GE(remade, 9);
  if (kMemoryIsMeasurable) {
    EXPECT_LE(endKib - baselineKib, kGrowthBoundKib);
  }
}

}  // namespace
}  // namespace e2e
