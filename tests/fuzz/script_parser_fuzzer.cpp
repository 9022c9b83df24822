// veyra-host's script parser on any text: no crash, and what it parsed, written back out with
// every word quoted (null left bare), parses again to the same lines and words.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "script.h"

namespace {

// Aborting is what makes the fuzzer record the input as a failure; a plain return would let the
// run go on.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

// Escapes the quote and the backslash so that the text cannot end its word early, and line breaks
// so that it cannot split its line. Other bytes are copied raw. The three characters a"b come out
// as "a\"b".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c; break;
    }
  }
  return out + "\"";
}

// A null word goes out bare and a word whose text is null goes out quoted, so the isNull
// comparison after the second parse can tell them apart.
std::string WrittenBack(const script::ParseResult& parsed) {
  std::string text;
  for (const script::Line& line : parsed.lines) {
    for (std::size_t i = 0; i < line.words.size(); ++i) {
      if (i > 0) text += ' ';
      text += line.words[i].isNull ? std::string("null") : Quoted(line.words[i].text);
    }
    text += '\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const script::ParseResult parsed = script::Parse(text);

  // Starting at 0 requires the first line number to be at least 1. Gaps are allowed, since skipped
  // lines still count.
  int previous = 0;
  for (const script::Line& line : parsed.lines) {
    Require(line.number > previous, "line numbers do not increase");
    Require(!line.words.empty(), "an empty line was kept");
    previous = line.number;
  }
  // Lines kept before an error have passed the checks above, but such a script has no round trip
  // to compare.
  if (!parsed.error.empty()) return 0;

  const script::ParseResult again = script::Parse(WrittenBack(parsed));
  Require(again.error.empty(), "a written-back script does not parse");
  // The loop indexes both results with the same l, so equal counts must be established first; the
  // word counts below serve the inner loop likewise.
  Require(again.lines.size() == parsed.lines.size(), "the line count changed");
  for (std::size_t l = 0; l < parsed.lines.size(); ++l) {
    const auto& before = parsed.lines[l].words;
    const auto& after = again.lines[l].words;
    Require(before.size() == after.size(), "the word count of a line changed");
    for (std::size_t w = 0; w < before.size(); ++w) {
      Require(before[w].text == after[w].text, "a word changed");
      Require(before[w].isNull == after[w].isNull, "a null word changed");
      Require(script::Matches(before[w].text, before[w].text), "a text does not match itself");
      Require(script::Matches(before[w].text + "tail", before[w].text + "*"), "a prefix pattern failed");
    }
  }
  return 0;
}
