// The Try it form of one action in the manual page: the element with data-action="<Name>".
#pragma once

#include <string>

#include "catalogue/catalogue.h"

namespace reference {

// A field per dialog row (the Rectangle Object row first), labelled as the dialog labels it and
// holding its default; Run, Copy and Run the example buttons; where the run's command,
// messages, written values and notes show.
std::string TryItForm(const catalogue::Entry& action);

// `text` with &, <, > and " written as HTML entities.
std::string HtmlEscaped(const std::string& text);

}  // namespace reference
