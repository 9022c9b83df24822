// The named ActionIds: one for every action of the catalogue, each naming the action it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "catalogue/action_ids.h"
#include "catalogue/catalogue.h"

namespace {

// Name and value of every constant the category files declare, read from their text.
std::map<std::string, int> DeclaredIds() {
  // Only declarations spaced exactly like this are found. The first group leaves out the leading
  // k, so kSetTexture is stored as SetTexture.
  const std::regex constant(R"(inline constexpr int k(\w+) = (\d+);)");
  std::map<std::string, int> ids;
  for (const auto& file : std::filesystem::directory_iterator(std::string(VEYRA_SOURCE_DIR) + "/src/catalogue/records")) {
    std::ifstream in(file.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The match iterators point into text, so it has to be a named string that outlives the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
      ids[(*it)[1]] = std::stoi((*it)[2]);
    }
  }
  return ids;
}

// Goes from constant to catalogue: SetTexture must carry the id of the entry named
// VeyraSetTexture.
TEST(CatalogueActionIds, EachNamesItsAction) {
  const std::map<std::string, int> declared = DeclaredIds();
  // Without this, a pattern that matched nothing would leave the loop empty and the test green.
  ASSERT_FALSE(declared.empty());
  for (const auto& [name, id] : declared) {
    const catalogue::Entry* entry = catalogue::FindAction(id);
    ASSERT_NE(entry, nullptr) << "k" << name << " = " << id << " is no action";
    EXPECT_EQ(std::string(entry->name), "Veyra" + name) << "k" << name << " = " << id;
  }
}

TEST(CatalogueActionIds, EveryActionHasOne) {
  // The map turned round, to look up by id. Constants sharing an id fall together, which is enough
  // where only presence counts.
  std::map<int, std::string> named;
  for (const auto& [name, id] : DeclaredIds()) named[id] = name;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    if (entry.id == 0) continue;
    EXPECT_TRUE(named.count(entry.id)) << entry.name << " (" << entry.id << ") has no named constant";
  }
}

}  // namespace
