// The relay runtime's wire: fields survive the line form whatever they hold, and lines are cut
// out of the bytes however they arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wire_text.h"

namespace {

using Fields = std::vector<std::string>;

TEST(RelayWire, FieldsSurviveTheLineForm) {
  // Empty fields count: the last field of "done" must not be dropped, and a single empty field
  // must come back as one field, not as none.
  const std::vector<Fields> cases = {
      {"script", "7", "c1", "a\tb\nc\rd\\e"},
      {"message", "c2", "string", "W\xc3\xbcrfel \xf0\x9f\x98\x80"},
      {"done", "3", "ok", ""},
      {"\\t", "\\\\", "\\n"},  // escapes' own text
      {""},
  };
  for (const Fields& fields : cases) {
    const std::string line = wire::Line(fields);
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "a line feed inside the line of " << fields[0];
    // Fields takes the line without its line feed, the form in which the reader below hands lines
    // over.
    EXPECT_EQ(wire::Fields(std::string_view(line).substr(0, line.size() - 1)), fields);
  }
}

// The escaped q becomes a plain q, the tab splits the fields, and the backslash at the end is
// dropped, leaving "c".
TEST(RelayWire, UnknownEscapeKeepsItsCharacterAndALoneBackslashEndsNothing) {
  EXPECT_EQ(wire::Fields("a\\qb\tc\\"), (Fields{"aqb", "c"}));
}

TEST(RelayWire, ReaderCutsLinesOutOfAnySlicing) {
  const std::string bytes = wire::Line({"token", "abc"}) + wire::Line({"done", "1", "ok", std::string(70000, 'x')}) +
                            wire::Line({"message", "c1", "other"});
  // Single bytes and sevens cut through fields and line ends; the full size brings three lines in
  // one Add, which is why Next is called until it has no more.
  for (std::size_t slice : {std::size_t{1}, std::size_t{7}, bytes.size()}) {
    wire::LineReader reader;
    std::vector<Fields> seen;
    for (std::size_t at = 0; at < bytes.size(); at += slice) {
      reader.Add(bytes.data() + at, std::min(slice, bytes.size() - at));
      for (std::string line; reader.Next(&line);) seen.push_back(wire::Fields(line));
    }
    ASSERT_EQ(seen.size(), 3u) << "slices of " << slice;
    EXPECT_EQ(seen[1][3].size(), 70000u);
    EXPECT_EQ(seen[2], (Fields{"message", "c1", "other"}));
    std::string rest;
    EXPECT_FALSE(reader.Next(&rest));
  }
}

}  // namespace
