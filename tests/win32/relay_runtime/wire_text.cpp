/*
 * Turns fields into an escaped line and back, and cuts a byte stream into such lines. Since Line
 * escapes tabs and line feeds inside fields, a raw line feed can only end a message, and
 * LineReader looks for it without minding escapes.
 */
#include "wire_text.h"

namespace wire {

std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += '\t';
    for (char c : fields[i]) {
      switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += c;
      }
    }
  }
  return line + '\n';
}

std::vector<std::string> Fields(std::string_view line) {
  // Starts with one field, so an empty line gives one empty field.
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\\') {
      fields.back() += c;
    } else if (++i < line.size()) {
      const char escaped = line[i];
      fields.back() += escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
    }
  }
  return fields;
}

void LineReader::Add(const char* bytes, std::size_t count) {
  // Consumed bytes are dropped only once they fill half the buffer, which spares a move for every
  // short line.
  if (start_ > 0 && start_ >= pending_.size() / 2) {
    pending_.erase(0, start_);
    start_ = 0;
  }
  pending_.append(bytes, count);
}

bool LineReader::Next(std::string* line) {
  const std::size_t end = pending_.find('\n', start_);
  if (end == std::string::npos) return false;
  line->assign(pending_, start_, end - start_);
  start_ = end + 1;
  return true;
}

}  // namespace wire
