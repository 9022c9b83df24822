/*
 * Turns script text into numbered lists of words and compares values with patterns. Parse cuts the
 * text at each newline and hands every piece to SplitLine, which uses ReadQuoted for quoted words
 * and returns an error text, empty when the line is well formed. The first error ends the parse,
 * with the lines before it still in the result.
 */
#include "script.h"

namespace script {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one quoted word starting after the opening quote; false when it is not closed.
bool ReadQuoted(const std::string& line, std::size_t& at, std::string& out) {
  while (at < line.size()) {
    char c = line[at++];
    if (c == '"') return true;
    if (c != '\\' || at >= line.size()) {
      out.push_back(c);
      continue;
    }
    char escaped = line[at++];
    switch (escaped) {
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      default: out.push_back(escaped); break;
    }
  }
  return false;
}

std::string SplitLine(const std::string& line, std::vector<Word>& words) {
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    // A # opens a comment only before the first word; in "print #a" it belongs to the second word.
    if (line[at] == '#' && words.empty()) break;
    Word word;
    if (line[at] == '"') {
      ++at;
      if (!ReadQuoted(line, at, word.text)) return "unterminated quote";
      if (at < line.size() && !IsBlank(line[at])) return "text after a closing quote";
    } else {
      while (at < line.size() && !IsBlank(line[at])) word.text.push_back(line[at++]);
      // Set for bare words only, so a quoted "null" stays ordinary text.
      word.isNull = word.text == "null";
    }
    words.push_back(std::move(word));
  }
  return "";
}

}  // namespace

ParseResult Parse(const std::string& text) {
  ParseResult result;
  std::size_t start = 0;
  int number = 0;
  // With <= the empty piece after a final newline gets a pass too; it has no words and is dropped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++number;
    Line line;
    line.number = number;
    std::string error = SplitLine(text.substr(start, end - start), line.words);
    if (!error.empty()) {
      result.error = "line " + std::to_string(number) + ": " + error;
      return result;
    }
    if (!line.words.empty()) result.lines.push_back(std::move(line));
    start = end + 1;
  }
  return result;
}

bool Matches(const std::string& value, const std::string& pattern) {
  if (!pattern.empty() && pattern.back() == '*') {
    // compare stops at the end of a shorter value, so "re" fails against "ready*", while a lone *
    // matches any value.
    return value.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  }
  return value == pattern;
}

}  // namespace script
