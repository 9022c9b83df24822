#include "browser/chromium/page_console.h"

#include <cstdio>

namespace chromium {
namespace {

using nlohmann::json;

// One console argument as the console shows it: texts bare, other values as JSON or described.
std::string ArgumentText(const json& argument) {
  if (argument.value("type", "") == "string") return argument.value("value", "");
  if (argument.contains("unserializableValue")) return argument["unserializableValue"].get<std::string>();
  if (argument.contains("description")) return argument["description"].get<std::string>();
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
    text += (text.empty() ? "" : " ") + ArgumentText(argument);
  }
  const std::string type = params.value("type", "log");
  return "console." + (type == "warning" ? std::string("warn") : type) + ": " + text;  // as the page called it
}

void PrintConsoleLine(const std::string& scene, const std::string& line) {
  std::fprintf(stderr, "[%s] %s\n", scene.c_str(), line.c_str());
  std::fflush(stderr);
}

}  // namespace chromium
