// The editor actions after the editor has ended: slot 1 and the loading of the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/scene_operations.h"
#include "hostlink/host_string.h"
#include "platform/platform.h"

namespace {

// Records the loads an editor action asks for.
struct LoadCall {
  std::string rectName;
  std::string path;
};
std::vector<LoadCall> loadCalls;

bool RecordLoad(const char* rectName, const char* path) {
  loadCalls.push_back({rectName, path});
  return true;
}

// The parameter array of an editor action; slot 1 holds a heap block as the host gives it.
class ActionEditor : public ::testing::Test {
 protected:
  void SetUp() override { loadCalls.clear(); }
  void TearDown() override { platform::HeapFreeBlock(slots_[1]); }

  void SetSlotOne(const char* text) { hostlink::StoreHostString(&slots_[1], text); }

  char rect_[16] = "Rectangle1";
  char* slots_[7] = {rect_};
};

TEST_F(ActionEditor, RunStoresThePathAndLoadsIntoTheScene) {
  SetSlotOne("[ScriptFile]");
  actions::FinishEditorAction("/tmp/work/game.js", true, RecordLoad, "Rectangle1", slots_);
  EXPECT_STREQ(slots_[1], "/tmp/work/game.js");
  ASSERT_EQ(loadCalls.size(), 1u);
  EXPECT_EQ(loadCalls[0].rectName, "Rectangle1");
  EXPECT_EQ(loadCalls[0].path, "/tmp/work/game.js");
}

TEST_F(ActionEditor, EmptyRectangleOnlyStoresThePath) {
  SetSlotOne("[ScriptFile]");
  actions::FinishEditorAction("/tmp/work/game.js", true, RecordLoad, "", slots_);
  EXPECT_STREQ(slots_[1], "/tmp/work/game.js");
  EXPECT_TRUE(loadCalls.empty());
}

TEST_F(ActionEditor, NullSlotOneStaysNullButTheFileStillLoads) {
  actions::FinishEditorAction("/tmp/work/scene.html", true, RecordLoad, "Rectangle1", slots_);
  EXPECT_EQ(slots_[1], nullptr);
  ASSERT_EQ(loadCalls.size(), 1u);
  EXPECT_EQ(loadCalls[0].path, "/tmp/work/scene.html");
}

TEST_F(ActionEditor, NoPathOrNoRunLoadsNothing) {
  SetSlotOne("[HTMLFile]");
  char* slotOne = slots_[1];
  actions::FinishEditorAction("", true, RecordLoad, "Rectangle1", slots_);
  EXPECT_EQ(slots_[1], slotOne);
  EXPECT_STREQ(slots_[1], "[HTMLFile]");

  actions::FinishEditorAction("/tmp/saved.html", false, RecordLoad, "Rectangle1", slots_);
  EXPECT_STREQ(slots_[1], "/tmp/saved.html");
  EXPECT_TRUE(loadCalls.empty());
}

}  // namespace
