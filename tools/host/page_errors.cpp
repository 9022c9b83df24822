/*
 * Follows a growing log file and turns its new lines into page errors. The start call obtains the
 * path, each take reads on from the byte offset kept between calls, and the end call deletes the
 * file. An empty path means there is no log, and then taking and ending do nothing.
 */
#include "page_errors.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_system.h"

namespace {

std::string logPath;          // as veyra-host opens it; empty without a log
std::uintmax_t consumed = 0;  // bytes of whole lines read so far

}  // namespace

void StartPageErrorLog() { logPath = hostsys::CreatePageErrorFile(); }

std::vector<PageError> TakePageErrors() {
  std::vector<PageError> errors;
  if (logPath.empty()) return errors;
  std::ifstream file(std::filesystem::u8path(logPath), std::ios::binary);
  // Also leaves here when the file could not be opened; the offset stays, so the next call tries
  // the same bytes again.
  if (!file.seekg(static_cast<std::streamoff>(consumed))) return errors;
  const std::string fresh{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::size_t start = 0;
  for (std::size_t end; (end = fresh.find('\n', start)) != std::string::npos; start = end + 1) {
    errors.push_back(ParsePageErrorRecord(fresh.substr(start, end - start)));
  }
  // Counts only up to the last line end: of "a\tb\nc" four bytes are consumed, and the "c" is read
  // again with its remainder.
  consumed += start;  // a line still being written is read next time
  return errors;
}

void EndPageErrorLog() {
  if (logPath.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::u8path(logPath), ignored);
  logPath.clear();
}

// Undoes the escaping in one pass, so an escaped backslash followed by the letter n stays those
// two characters. A record without a tab is all scene and has an empty text, and a lone backslash
// at the end is kept.
PageError ParsePageErrorRecord(const std::string& record) {
  PageError error;
  const std::size_t tab = record.find('\t');
  error.scene = record.substr(0, tab);
  if (tab == std::string::npos) return error;
  for (std::size_t i = tab + 1; i < record.size(); ++i) {
    if (record[i] == '\\' && i + 1 < record.size()) {
      ++i;
      error.text += record[i] == 'n' ? '\n' : record[i];
    } else {
      error.text += record[i];
    }
  }
  return error;
}
