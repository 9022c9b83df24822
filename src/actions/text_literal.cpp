/*
 * Quotes a text for use inside a script, byte by byte.
 */
#include "actions/text_literal.h"

namespace actions {

void AppendTextLiteral(std::string& out, std::string_view text) {
  // Counts the two quotes but not escapes: it's needs seven bytes, one more than reserved.
  out.reserve(out.size() + text.size() + 2);
  out += '\'';
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c; break;
    }
  }
  out += '\'';
}

}  // namespace actions
