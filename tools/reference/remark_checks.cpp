/*
 * Confirms that the test or script line cited by each action remark exists. MissingChecks walks
 * the catalogue, finds each action's note and passes its remarks to CheckProblem, which splits the
 * citation into file and wanted text, reads the file and searches it. An empty optional means
 * found; otherwise the string gives the reason, which MissingChecks prefixes with the action's
 * name.
 */
#include "remark_checks.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "action_notes.h"
#include "catalogue/catalogue.h"

namespace reference {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  // An all-blank line has no first character to keep; without this return, substr would throw on
  // npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The name as a JavaScript string literal in `quote` writes it, that quote escaped.
std::string Quoted(const std::string& name, char quote) {
  std::string literal(1, quote);
  for (char c : name) {
    if (c == quote) literal += '\\';
    literal += c;
  }
  return literal + quote;
}

// The closing quote is part of the search, so "moves" does not match test('moves back'.
bool HasPageTest(const std::string& source, const std::string& name) {
  for (char quote : {'\'', '"', '`'}) {
    if (source.find("test(" + Quoted(name, quote)) != std::string::npos) return true;
  }
  return false;
}

// Only the script's lines are trimmed, so a `line` with blanks around it never matches.
bool HasScriptLine(const std::string& source, const std::string& line) {
  std::istringstream lines(source);
  for (std::string each; std::getline(lines, each);) {
    if (Trimmed(each) == line) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> CheckProblem(const std::string& sourceDir, const char* check) {
  const std::string text = check ? check : "";
  // The first ": " splits, so "tests/page/a.test.mjs: shows: x" looks for the test "shows: x".
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return "names no test (\"" + text + "\")";
  const std::string file = text.substr(0, colon);
  const std::string what = text.substr(colon + 2);
  const bool pageTest = file.rfind("tests/page/", 0) == 0 && EndsWith(file, ".test.mjs");
  const bool scriptLine = file.rfind("tests/e2e/", 0) == 0 && EndsWith(file, ".vhs");
  if (!pageTest && !scriptLine) return file + " is neither a page test file nor an e2e script";
  // Binary mode may leave a '\r' at line ends, which Trimmed removes.
  std::ifstream in(std::filesystem::path(sourceDir) / file, std::ios::binary);
  if (!in) return file + " does not exist";
  std::ostringstream source;
  source << in.rdbuf();
  if (pageTest && !HasPageTest(source.str(), what)) return file + " has no test \"" + what + "\"";
  if (scriptLine && !HasScriptLine(source.str(), what)) return file + " has no line \"" + what + "\"";
  return std::nullopt;
}

std::vector<std::string> MissingChecks(const std::string& sourceDir) {
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& action = catalogue::Entries()[i];
    const ActionNote* note = action.id != 0 ? FindNote(action.id) : nullptr;
    if (!note) continue;
    for (const catalogue::Remark& remark : note->remarks) {
      // A remark without text ends the list; later ones are not looked at.
      if (!remark.text) break;
      if (const std::optional<std::string> problem = CheckProblem(sourceDir, remark.check)) {
        missing.push_back(std::string(action.name) + "'s remark is not checked: " + *problem);
      }
    }
  }
  return missing;
}

}  // namespace reference
