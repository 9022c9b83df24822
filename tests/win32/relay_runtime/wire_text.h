// The relay's wire: one message a line, UTF-8, fields separated by tabs, with backslash,
// tab, line feed and carriage return escaped as \\ \t \n \r inside a field.
//
// From the runtime client to the relay (ID names the answer, CID a controller):
//   environment ID ARGUMENTS          controller ID CID WIDTH HEIGHT NAME
//   bounds CID WIDTH HEIGHT           visible CID 0|1           close CID
//   parent CID NAME                   (the new parent window's name)
//   map CID HOST UNIX_FOLDER ACCESS   (ACCESS: COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND, 0..2)
//   filter CID add|remove URI CONTEXT (a WebResourceRequested filter)
//   navigate CID URL                  html CID TEXT              script ID CID TEXT
//   input CID keydown|keyup|buttondown|buttonup KEYCODE X Y   (a user's input to the browser's window)
//   navigation ASK go|cancel          (what NavigationStarting's handlers decided)
//   pass ASK                          (WebResourceRequested put no response: the request goes on)
//   respond ASK STATUS REASON HEADER_LINES BASE64_BODY        (the response the handlers put)
// From the relay: first `token TOKEN`, then
//   done ID ok [TEXT] | done ID fail [REASON]    (TEXT: a script's value as JSON)
//   message CID SOURCE string TEXT | message CID SOURCE other   (the main frame document's message)
//   ended CID renderer|browser                   (the page ended: its renderer or browser went)
//   navigating CID ASK FRAME URI                 (a document's navigation; FRAME empty: the main frame)
//   frame CID FRAME                              (an iframe of the main frame's document: FrameCreated)
//   requested CID ASK URI METHOD CONTEXT HEADER_LINES   (a request a filter took)
//   fatal REASON                                 (the relay cannot go on)
// HEADER_LINES are "Name: value" lines, each ended by CR LF.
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
