// Parameter values enter a command as single-quoted JavaScript text literals.
#pragma once

#include <string>
#include <string_view>

namespace actions {

// Appends `text` between single quotes; backslash, single quote, CR and LF are escaped,
// every other byte is copied unchanged.
void AppendTextLiteral(std::string& out, std::string_view text);

}  // namespace actions
