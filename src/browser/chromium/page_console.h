// The page's console on the stand-in: console messages, uncaught exceptions, the exceptions of
// executed scripts and the navigations the backend refused, printed to stderr with the scene's
// rectangle name when the console is shown (VEYRA_CONSOLE, set by `veyra-host --console`). The
// exceptions, the page's errors, are also appended to the page error file when one is named
// (VEYRA_PAGE_ERRORS, set by veyra-host, which fails the line during which one arrives).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace chromium {

// The text of a thrown exception (a DevTools exceptionDetails record): its stack when it has one.
std::string ExceptionText(const nlohmann::json& exceptionDetails);

// The line a console or exception event of the page prints; nothing for other events.
std::optional<std::string> ConsoleLine(const std::string& method, const nlohmann::json& params);

// A console or exception event of the scene's page: printed, and recorded when it is an error.
void ReportPageEvent(const std::string& scene, const std::string& method, const nlohmann::json& params);

// An executed script that threw: printed, and recorded as a page error.
void ReportScriptException(const std::string& scene, const nlohmann::json& exceptionDetails);

// A navigation of one of the scene's frames that was refused and left the frame as it was:
// printed, so that a link or script that seems to do nothing tells why.
void ReportRefusedNavigation(const std::string& scene, const std::string& url);

// One line of the page error file: the scene, a tab, the text with its backslashes and line
// breaks written as \\ and \n.
std::string PageErrorRecord(const std::string& scene, const std::string& text);

}  // namespace chromium
