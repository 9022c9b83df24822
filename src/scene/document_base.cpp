#include "scene/document_base.h"

#include "base/ascii.h"

namespace scene {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Whether the text at `at` starts with `word` in any letter case.
bool HasWordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (base::LowerAscii(text[at + i]) != word[i]) return false;
  }
  return true;
}

bool HasBaseElement(std::string_view html) {
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (!HasWordAt(html, at + 1, "base")) continue;
    const std::size_t after = at + 5;
    if (after == html.size() || IsSpace(html[after]) || html[after] == '>' || html[after] == '/') return true;
  }
  return false;
}

// Where the base element goes: after a byte order mark, blanks and a doctype that lead.
std::size_t InsertionPoint(std::string_view html) {
  std::size_t at = HasWordAt(html, 0, "\xef\xbb\xbf") ? 3 : 0;
  std::size_t lead = at;
  while (lead < html.size() && IsSpace(html[lead])) ++lead;
  if (!HasWordAt(html, lead, "<!doctype")) return at;
  const std::size_t end = html.find('>', lead);
  return end == std::string_view::npos ? at : end + 1;
}

// The address as a double-quoted attribute value; the quote is the one character it may hold
// that ends the value.
std::string AttributeValue(std::string_view url) {
  std::string value;
  for (char c : url) value += c == '"' ? std::string("%22") : std::string(1, c);
  return value;
}

}  // namespace

std::string WithFolderBase(std::string_view html, const std::string& fileUrl) {
  const std::size_t folderEnd = fileUrl.rfind('/');
  if (fileUrl.rfind("https://", 0) != 0 && fileUrl.rfind("http://", 0) != 0) return std::string(html);
  if (folderEnd == std::string::npos || HasBaseElement(html)) return std::string(html);
  const std::size_t at = InsertionPoint(html);
  std::string document(html.substr(0, at));
  document += "<base href=\"" + AttributeValue(std::string_view(fileUrl).substr(0, folderEnd + 1)) + "\">";
  document += html.substr(at);
  return document;
}

}  // namespace scene
