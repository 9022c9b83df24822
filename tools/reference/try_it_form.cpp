/*
 * Builds the HTML form for one action as a string. TryItForm writes the rectangle field, then the
 * action's own fields through WriteField, which escapes labels and defaults with HtmlEscaped, and
 * ends with the buttons and result elements, left empty here.
 */
#include "try_it_form.h"

#include <sstream>

namespace reference {
namespace {

void WriteField(std::ostream& out, int slot, const catalogue::FieldSpec& field) {
  out << "<label>" << HtmlEscaped(field.label) << " <input name=\"slot" << slot << "\" value=\""
      << HtmlEscaped(field.defaultText) << "\" spellcheck=\"false\"></label>\n";
}

}  // namespace

// Goes through the input once, so the & of an entity just written is not escaped again: a<b&c
// becomes a&lt;b&amp;c.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string TryItForm(const catalogue::Entry& action) {
  std::ostringstream out;
  out << "<form class=\"tryit\" data-action=\"" << action.name << "\">\n<p class=\"tryit-title\">Try it</p>\n";
  WriteField(out, 0, catalogue::kRectangleField);
  const catalogue::Fields fields = catalogue::FieldsOf(action.id);
  // Slot 0 is the rectangle, so slot k holds fields[k - 1]; with a count of 2 the inputs are
  // slot0, slot1 and slot2.
  for (int k = 1; k <= fields.count; ++k) WriteField(out, k, fields.fields[k - 1]);
  out << "<div class=\"buttons\"><button type=\"button\" class=\"run\">Run</button> "
         "<button type=\"button\" class=\"copy\">Copy</button> "
         "<button type=\"button\" class=\"example\">Run the example</button></div>\n"
         "<p class=\"line-title\">Action line: <code class=\"line\"></code></p>\n"
         "<p>Sent to the scene:</p><ul class=\"sent\"></ul>\n"
         "<p>Messages:</p><ul class=\"messages\"></ul>\n"
         "<p>Values written:</p><ul class=\"values\"></ul>\n"
         "<p class=\"note\"></p>\n</form>\n";
  return out.str();
}

}  // namespace reference
