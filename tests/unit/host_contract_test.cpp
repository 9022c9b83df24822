// The host contract: HostString rule, registration sequence, notifications.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "ids_without_action.h"
#include "host/exports.h"
#include "hostlink/host_string.h"
#include "platform/platform.h"

namespace {

// One call of the registration callback, with its strings and bytes copied so that the checks do
// not depend on how long the caller's pointers live.
struct Call {
  int id;
  std::string name;
  std::string hint;
  std::vector<unsigned char> codes;
  int count;
  int countAgain;
};
std::vector<Call> calls;
std::size_t replaceAfter = 0;  // 0: never
// Null unless a test sets it, so replaceAfter alone makes Record clear the callback.
hostlink::HostAddActionFn replacement = nullptr;

void VEYRA_STDCALL Record(std::int32_t id, const char* name, const char* hint,
                          const unsigned char* codes, std::int32_t count, std::int32_t countAgain) {
  // With a count of 0 one byte is still copied, so the callback must get at least one readable
  // byte. A count of 3 copies three bytes; a count of 0 copies the single byte that the catalogue
  // test expects to be 0.
  calls.push_back({id, name, hint, std::vector<unsigned char>(codes, codes + (count ? count : 1)), count, countAgain});
  if (replaceAfter && calls.size() == replaceAfter) hostlink::Host().addAction = replacement;
}

void VEYRA_STDCALL IgnoreVariable(const char*, const char*) {}

// Record is a free function and can reach only globals, so these are reset before each test. The
// host context is global too: it is copied first and put back afterwards, so callbacks and the
// shutdown mark do not leak into other tests.
class HostContract : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    replaceAfter = 0;
    replacement = nullptr;
    saved_ = hostlink::Host();
  }
  void TearDown() override { hostlink::Host() = saved_; }
  hostlink::HostContext saved_;
};

TEST_F(HostContract, StoreHostStringFollowsTheHeapRule) {
  char* slot = nullptr;  // null slot: new block of length + 1
  hostlink::StoreHostString(&slot, "Veyra Plugin");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(platform::HeapValidateBlock(slot));
  EXPECT_STREQ(slot, "Veyra Plugin");

  hostlink::StoreHostString(&slot, "a much longer text than before");  // a valid block is reallocated
  EXPECT_TRUE(platform::HeapValidateBlock(slot));
  EXPECT_STREQ(slot, "a much longer text than before");
  // Empty text still needs a string in the slot: EXPECT_STREQ tells a null pointer from "".
  hostlink::StoreHostString(&slot, "");
  EXPECT_STREQ(slot, "");
  platform::HeapFreeBlock(slot);

  char foreign[] = "foreign";  // not a heap block: replaced, neither used nor freed
  char* foreignSlot = foreign;
  hostlink::StoreHostString(&foreignSlot, "new");
  // Two checks are needed: the changed pointer shows that the slot was replaced, the unchanged
  // array that nothing was written through the old one.
  EXPECT_NE(foreignSlot, foreign);
  EXPECT_STREQ(foreign, "foreign");
  EXPECT_STREQ(foreignSlot, "new");
  platform::HeapFreeBlock(foreignSlot);
}

TEST_F(HostContract, AllocationFailureLeavesTheSlotNull) {
  // A length no heap can serve: the text is never read, since nothing is allocated for it.
  const std::string_view tooLong("x", std::numeric_limits<std::size_t>::max() / 2);
  char* empty = nullptr;
  hostlink::StoreHostString(&empty, tooLong);
  EXPECT_EQ(empty, nullptr);

  char* held = nullptr;
  hostlink::StoreHostString(&held, "held");
  ASSERT_NE(held, nullptr);
  hostlink::StoreHostString(&held, tooLong);  // the reallocation fails: null is stored all the same
  EXPECT_EQ(held, nullptr);
}

// Bytes above 0x7F, quotes and a backslash would reveal any conversion or escaping on the way into
// the block.
TEST_F(HostContract, StoreHostStringCopiesEveryByte) {
  char* slot = nullptr;
  const std::string text = "caf\xC3\xA9 'quoted' \\ end";
  hostlink::StoreHostString(&slot, text);
  EXPECT_EQ(std::string(slot), text);
  platform::HeapFreeBlock(slot);
}

TEST_F(HostContract, RegistersTheWholeCatalogueInOrder) {
  _nbRegisterPlugIn(&Record, 0, 0, &IgnoreVariable);
  // Has to stop the test on a mismatch, since the loop uses one index for both lists and front()
  // needs a call. Comparing call i with entry i then proves the order as well.
  ASSERT_EQ(calls.size(), catalogue::EntryCount());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    EXPECT_EQ(calls[i].id, entry.id);
    EXPECT_EQ(calls[i].name, entry.name);
    EXPECT_EQ(calls[i].count, calls[i].countAgain) << "both counts carry the same number";
    if (calls[i].id == 0) {
      EXPECT_EQ(calls[i].hint, "");
      EXPECT_EQ(calls[i].count, 0);
      EXPECT_EQ(calls[i].codes, std::vector<unsigned char>{0});
    }
  }
  EXPECT_EQ(calls.front().name, "Veyra - Scene");
  EXPECT_EQ(hostlink::Host().setVariable, &IgnoreVariable);
}

// The two callbacks are independent: a null addAction must not keep setVariable from being stored.
TEST_F(HostContract, NullAddActionKeepsSetVariableAndRegistersNothing) {
  _nbRegisterPlugIn(nullptr, 0, 0, &IgnoreVariable);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(hostlink::Host().setVariable, &IgnoreVariable);
}

// replacement is null here. A registration that read the callback once at the start would go on to
// the end of the catalogue instead of stopping after the fifth call.
TEST_F(HostContract, RegistrationRereadsTheCallbackBeforeEachCall) {
  replaceAfter = 5;  // the callback clears itself after five calls
  _nbRegisterPlugIn(&Record, 0, 0, nullptr);
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(HostContract, OnlyNotificationsOneAndTwoSetTheShutdownMark) {
  for (int code : {0, 3, -1, 100}) {
    _nbMessage(code, 0);
    EXPECT_FALSE(hostlink::Host().shutdown) << code;
  }
  _nbMessage(1, 0);
  EXPECT_TRUE(hostlink::Host().shutdown);
  // Cleared by hand, or the check for code 2 would pass on the mark that code 1 left.
  hostlink::Host().shutdown = false;
  _nbMessage(2, 7);
  EXPECT_TRUE(hostlink::Host().shutdown);
}

// The slots start null and must stay null, so an id without an action may neither fail nor write a
// result.
TEST_F(HostContract, UnassignedActionsDoNothingAndReturnTrue) {
  char* slots[7] = {};
  for (int id : IdsWithoutAction()) EXPECT_EQ(_nbExecAction(id, slots), 1) << id;
  EXPECT_EQ(_nbEditAction(IdsWithoutAction().back(), slots), 1);
  for (char* slot : slots) EXPECT_EQ(slot, nullptr);
}

}  // namespace
