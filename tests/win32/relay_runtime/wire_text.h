// The relay's wire: one message a line, UTF-8, fields separated by tabs, with backslash,
// tab, line feed and carriage return escaped as \\ \t \n \r inside a field.
//
// From the runtime client to the relay (ID names the answer, CID a controller):
//   environment ID ARGUMENTS          controller ID CID WIDTH HEIGHT NAME
//   bounds CID WIDTH HEIGHT           visible CID 0|1           close CID
//   parent CID NAME                   (the new parent window's name)
//   map CID HOST UNIX_FOLDER          navigate CID URL          html CID TEXT
//   script ID CID TEXT
//   input CID keydown|keyup|buttondown|buttonup KEYCODE X Y   (a user's input to the browser's window)
// From the relay: first `token TOKEN`, then
//   done ID ok [TEXT] | done ID fail [REASON]    (TEXT: a script's value as JSON)
//   message CID string TEXT | message CID other  (a page message)
//   ended CID renderer|browser                   (the page ended: its renderer or browser went)
//   fatal REASON                                 (the relay cannot go on)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wire {

// One line: the fields escaped, joined by tabs, ended by a line feed.
std::string Line(const std::vector<std::string>& fields);

// The fields of one line without its line feed, unescaped. An unknown escape keeps its
// character; a lone backslash at the end is dropped.
std::vector<std::string> Fields(std::string_view line);

// Cuts received bytes into lines, however the bytes arrive.
class LineReader {
 public:
  void Add(const char* bytes, std::size_t count);
  bool Next(std::string* line);  // the next whole line without its line feed

 private:
  std::string pending_;
  std::size_t start_ = 0;
};

}  // namespace wire
