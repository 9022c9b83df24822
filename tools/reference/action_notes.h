// What the reference says about each action beyond the catalogue, as its record gives it: the
// text its result variable receives, the scene messages it may post, and an example in
// veyra-host's script syntax.
#pragma once

#include "catalogue/record.h"

namespace reference {

using ActionNote = catalogue::Notes;
using catalogue::Picture;

const ActionNote* FindNote(int id);  // nullptr when the action's record has no notes

}  // namespace reference
