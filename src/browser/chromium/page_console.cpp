/*
 * Turns DevTools events and exception records into single report lines and sends them to stderr,
 * to the page error file, or both. The public Report functions build the text through ConsoleLine
 * or ExceptionText, then pass it to Report, which decides where it goes. No state is kept between
 * calls: the console switch and the file name are asked for again with each line.
 */
#include "browser/chromium/page_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "browser/chromium/settings.h"

namespace chromium {
namespace {

using nlohmann::json;

// One console argument as the console shows it: texts bare, other values as JSON or described.
std::string ArgumentText(const json& argument) {
  if (argument.value("type", "") == "string") return argument.value("value", "");
  // Numbers that JSON cannot hold, such as NaN or -0, arrive here as text and carry no value
  // field.
  if (argument.contains("unserializableValue")) return argument["unserializableValue"].get<std::string>();
  if (argument.contains("description")) return argument["description"].get<std::string>();
  // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
  // would throw.
  if (argument.contains("value")) return argument["value"].dump(-1, ' ', false, json::error_handler_t::replace);
  return argument.value("type", "undefined");
}

}  // namespace

std::string ExceptionText(const json& exceptionDetails) {
  const json exception = exceptionDetails.value("exception", json::object());
  if (exception.contains("description")) return exception["description"].get<std::string>();
  if (exception.contains("value")) return "thrown value " + exception["value"].dump();
  std::string text = exceptionDetails.value("text", "exception");
  const std::string url = exceptionDetails.value("url", "");
  // DevTools counts lines from 0, so a lineNumber of 0 is printed as 1.
  if (!url.empty()) text += " at " + url + ":" + std::to_string(exceptionDetails.value("lineNumber", 0) + 1);
  return text;
}

std::optional<std::string> ConsoleLine(const std::string& method, const json& params) {
  if (method == "Runtime.exceptionThrown") {
    return "uncaught exception: " + ExceptionText(params.value("exceptionDetails", json::object()));
  }
  if (method != "Runtime.consoleAPICalled") return std::nullopt;
  std::string text;
  for (const json& argument : params.value("args", json::array())) {
    // The space depends on the text so far: "a" and 3 give "a 3", while an empty first argument
    // adds no leading space.
    text += (text.empty() ? "" : " ") + ArgumentText(argument);
  }
  const std::string type = params.value("type", "log");
  return "console." + (type == "warning" ? std::string("warn") : type) + ": " + text;  // as the page called it
}

namespace {

void PrintConsoleLine(const std::string& scene, const std::string& line) {
  std::fprintf(stderr, "[%s] %s\n", scene.c_str(), line.c_str());
  std::fflush(stderr);
}

// One write of the whole line, appended: lines of several writers never mix.
void RecordPageError(const std::string& scene, const std::string& text) {
  const std::string file = PageErrorFile();
  if (file.empty()) return;
  // Without O_CREAT the file must already exist, and O_NOFOLLOW rejects a symbolic link as its
  // last component. In both cases the record is dropped silently.
  const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  const std::string record = PageErrorRecord(scene, text);
  if (write(fd, record.data(), record.size()) < 0) std::perror("veyra: page error file");
  close(fd);
}

void Report(const std::string& scene, const std::string& line, bool error) {
  if (ConsoleShown()) PrintConsoleLine(scene, line);
  if (error) RecordPageError(scene, line);
}

}  // namespace

std::string PageErrorRecord(const std::string& scene, const std::string& text) {
  std::string record = scene + "\t";
  // Escaping the backslash as well keeps a real line break distinct from a backslash followed by n
  // in the text. Carriage returns are dropped and tabs stay as they are, so a reader should split
  // at the first tab.
  for (char c : text) {
    if (c == '\\')
      record += "\\\\";
    else if (c == '\n')
      record += "\\n";
    else if (c != '\r')
      record += c;
  }
  return record + "\n";
}

void ReportPageEvent(const std::string& scene, const std::string& method, const json& params) {
  if (std::optional<std::string> line = ConsoleLine(method, params)) {
    // Only uncaught exceptions count as errors here; a console.error call is printed but not
    // recorded.
    Report(scene, *line, method == "Runtime.exceptionThrown");
  }
}

void ReportScriptException(const std::string& scene, const json& exceptionDetails) {
  Report(scene, "script threw: " + ExceptionText(exceptionDetails), true);
}

void ReportRefusedNavigation(const std::string& scene, const std::string& url) {
  Report(scene, "navigation refused: " + url, false);
}

}  // namespace chromium
