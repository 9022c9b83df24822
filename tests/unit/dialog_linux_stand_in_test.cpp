// On Linux the dialogs are documented no-ops: editing keeps every slot, the About box ends
// with 0 and the editor ends at once without a path.
#include <gtest/gtest.h>


#include "dialogs/dialogs.h"
#include "hostlink/host_string.h"
#include "platform/platform.h"

namespace {

TEST(DialogLinuxStandIn, EditingKeepsTheSlots) {
  char* slots[7] = {};
  hostlink::StoreHostString(&slots[0], "Rectangle1");
  char* const before = slots[0];
  dialogs::ShowParameterDialog(10, slots);
  dialogs::ShowParameterDialog(10, nullptr);
  EXPECT_EQ(slots[0], before);
  EXPECT_STREQ(slots[0], "Rectangle1");
  for (int i = 1; i < 7; ++i) EXPECT_EQ(slots[i], nullptr);
  platform::HeapFreeBlock(slots[0]);
}

TEST(DialogLinuxStandIn, AboutEndsWithZeroAndTheEditorWithoutAPath) {
  EXPECT_EQ(dialogs::ShowAboutBox(), 0);
  const dialogs::EditorResult result = dialogs::RunCodeEditor(dialogs::EditorMode::Html, "Rectangle1");
  EXPECT_EQ(result.path, "");
  EXPECT_FALSE(result.run);
  dialogs::ReleaseDialogResources();  // nothing to release, twice is fine
  dialogs::ReleaseDialogResources();
}

}  // namespace
