// The rules a record is compiled against, and the counts the documents state.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>

#include "catalogue/categories.h"

namespace {

using catalogue::Parameter;

// The three predicates are judged separately, since a text may satisfy more than one: "0" is both
// a number and a switch word. A number has to match to its last character, so "1 " and "1e" fail.
TEST(RecordChecks, TextsOfEachKind) {
  const struct {
    const char* text;
    bool number, switchWord, variable;
  } cases[] = {
      {"0", true, true, false},           {"-9.82", true, false, false},  {"+1.5e-3", true, false, false},
      {".5", true, false, false},         {"10.", true, false, false},    {"abc", false, false, false},
      {"", false, false, false},          {"-", false, false, false},     {"1e", false, false, false},
      {"0x10", false, false, false},      {"1 ", false, false, false},    {"ffaa00", false, false, false},
      {"True", false, true, false},       {"false", false, true, false},  {"yes", false, false, false},
      {"[Position]", false, false, true}, {"[]", false, false, false},    {"Position", false, false, false},
      {"[a]b]", false, false, false},     {"[open", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(catalogue::IsDecimalNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(catalogue::IsSwitchWord(c.text), c.switchWord) << '"' << c.text << '"';
    EXPECT_EQ(catalogue::IsVariableName(c.text), c.variable) << '"' << c.text << '"';
  }
}

// What the compiler refuses in a record, run here at run time, where the refusal is a throw.
TEST(RecordChecks, ARecordRefusesADefaultOfAnotherKindAndAnIdOutOfRange) {
  // Everything except the id and the single parameter is fixed and acceptable, so a throw can only
  // come from the value under test.
  const auto record = [](int id, Parameter parameter) {
    return catalogue::ActionRecord(id, "VeyraMadeUp", "hint", "Made Up", "help", {parameter},
                                   catalogue::Calls("madeUp"), {});
  };
  // The ids run from 1 to kMaxActionId, with both ends accepted and both neighbours refused.
  // Number checks each of its two defaults, while Text takes "ffaa00" even with the kNumber code,
  // because a colour is written as hex digits.
  const struct {
    int id;
    Parameter parameter;
    bool refused;
  } cases[] = {
      {1, catalogue::Number("X", "0", "0"), false},
      {catalogue::kMaxActionId, catalogue::Number("X", "-1.5"), false},
      {1, catalogue::Number("X", "abc", "0"), true},
      {1, catalogue::Number("X", "0", "none"), true},
      {1, catalogue::Text("Color", "ffaa00", "ffaa00", catalogue::kNumber), false},
      {1, catalogue::LenientSwitch("On", "True"), false},
      {1, catalogue::StrictSwitch("On", "yes"), true},
      {1, catalogue::Result("Result Variable", "[Position]"), false},
      {1, catalogue::Result("Result Variable", "Position"), true},
      {0, catalogue::Text("Name", "box1"), true},
      {catalogue::kMaxActionId + 1, catalogue::Text("Name", "box1"), true},
  };
  for (const auto& c : cases) {
    // The throw checks name only the expression, so the trace tells which row failed.
    SCOPED_TRACE(std::string("id ") + std::to_string(c.id) + ", " + c.parameter.field.label + " \"" +
                 c.parameter.field.defaultText + "\"");
    if (c.refused) {
      EXPECT_THROW(record(c.id, c.parameter), std::logic_error);
    } else {
      EXPECT_NO_THROW(record(c.id, c.parameter));
    }
  }
}

// A file that can't be opened reads as an empty string rather than an error, so callers must check
// for that.
std::string ReadSourceFile(const std::string& path) {
  std::ifstream in(std::string(VEYRA_SOURCE_DIR) + "/" + path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The documents that state how many actions and categories there are say the catalogue's figures.
TEST(CatalogueCounts, DocumentsStateTheCatalogue) {
  // The blank is \s+ so that a figure and its word may stand on two lines of a wrapped paragraph.
  const std::regex stated(R"((\d+)\s+(actions|categories|category headers))");
  for (const char* document : {"README.md", "docs/ARCHITECTURE.md", "release/INSTALL.txt"}) {
    const std::string text = ReadSourceFile(document);
    ASSERT_FALSE(text.empty()) << document;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), stated); it != std::sregex_iterator(); ++it) {
      // The two other wordings, categories and category headers, both mean the number of
      // categories.
      const std::size_t count = (*it)[2] == "actions" ? catalogue::kRecordCount : catalogue::kCategoryCount;
      EXPECT_EQ(std::stoul((*it)[1]), count) << document << " says \"" << (*it)[0] << "\"";
    }
  }
}

}  // namespace
