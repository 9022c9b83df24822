// The named ActionIds name the actions they say.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"

namespace {

using namespace catalogue::ids;

TEST(CatalogueActionIds, EachNamesItsAction) {
  const struct {
    int id;
    const char* name;
  } cases[] = {
      {kCreate, "VeyraCreate"},           {kDelete, "VeyraDelete"},
      {kCreateBox, "VeyraCreateBox"},     {kCreateSphere, "VeyraCreateSphere"},
      {kCreatePlane, "VeyraCreatePlane"}, {kSetPosition, "VeyraSetPosition"},
      {kSetRotation, "VeyraSetRotation"}, {kRotate, "VeyraRotate"},
      {kGetPosition, "VeyraGetPosition"}, {kExecute, "VeyraExecute"},
      {kEnablePhysics, "VeyraEnablePhysics"}, {kAddPhysicsBody, "VeyraAddPhysicsBody"},
      {kCreateParticles, "VeyraCreateParticles"},
  };
  for (const auto& c : cases) {
    const catalogue::Entry* entry = catalogue::FindAction(c.id);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(std::string(entry->name), c.name);
  }
}

}  // namespace
