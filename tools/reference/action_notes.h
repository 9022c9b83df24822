// What the reference says about each action beyond the catalogue: the text its result variable
// receives, the scene messages it may post, and an example in veyra-host's script syntax.
#pragma once

#include <cstddef>

namespace reference {

enum class Picture : bool { None, Drawn };

struct ActionNote {
  int id;
  const char* returns;   // the result variable's text; "" for an action without a result
  const char* messages;  // the scene messages it may post; "" for none
  const char* before;    // lines the example needs first (objects it acts on), "\n"-separated
  const char* example;   // the example line
  const char* after;     // lines that let the example finish before its picture is taken
  Picture picture;       // Drawn: the example changes what is drawn, and the reference shows it
};

const ActionNote* Notes();
std::size_t NoteCount();
const ActionNote* FindNote(int id);  // nullptr when the table has no row for id

}  // namespace reference
