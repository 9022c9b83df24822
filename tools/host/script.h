// Action scripts: one action or directive a line.
//
//   # a comment
//   rect Rectangle1 800 600            create a rectangle window with that client size
//   VeyraCreate Rectangle1 [SceneMsg]  an action by name (or by id), then its slots 0, 1, ...
//   10 Rectangle1 box1 1 1 1 ff0000    the same by ActionId
//   wait 500                           pump messages for 500 ms
//   waitfor [SceneMsg] ready 15000     pump until the variable has held the text (or timeout); the
//                                      values after the matching one stay for the next waitfor
//   expect [Position] 0.000,0.000,0.000   pump until the variable holds the text; exit non-zero
//                                      when it does not within 5000 ms (or a given timeout)
//   expectbox "Max scenes reached."    exit non-zero unless a message box showed that text
//   expectbox "Max scenes*" 2          ... unless exactly that many message boxes showed it
//   waitbox "Max scenes*" 30000        pump until a message box shows that text; fail after 30 s
//   poll [X] 3.000 10000 VeyraGetPosX Rectangle1 player [X]
//                                      run the action every 100 ms until the variable holds the text
//   print [Position]                   print name=value
//   savepng [Shot] shot.png            write a variable holding a PNG data URL as a file
//   answer 14 Position                 the host's answer to the next chooser request (8 or 14)
//   keydown Rectangle1 39              a key pressed in the scene of the rectangle, by its virtual-key
//   keyup Rectangle1 39                code (39: the right arrow), as real input; then released
//   click Rectangle1 160 120           a left click at that point of the rectangle's client area
//   onpageerror continue               a page error from here on is printed, not a failure
//                                      (`onpageerror fail`, the start, fails the line)
//
// Words are separated by blanks; "double quotes" hold blanks, with \" \\ \n \r \t inside.
// The bare word null is a null slot; "" is the empty text. A text ending in * matches by
// prefix in waitfor, expect and expectbox. [PubDir] in any parameter becomes the script's folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace script {

struct Word {
  std::string text;
  bool isNull = false;  // the bare word null
};

struct Line {
  int number = 0;           // 1-based line in the script
  std::vector<Word> words;  // first word: directive, action name or id
};

struct ParseResult {
  std::vector<Line> lines;
  std::string error;  // empty when the whole script parsed
};

ParseResult Parse(const std::string& text);

// True when `value` is `pattern`, or starts with it when the pattern ends in '*'.
bool Matches(const std::string& value, const std::string& pattern);

}  // namespace script
