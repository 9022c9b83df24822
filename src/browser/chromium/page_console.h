// The page's console on the stand-in: console messages, uncaught exceptions and the exceptions
// of executed scripts, printed to stderr with the scene's rectangle name when the console is
// shown (VEYRA_CONSOLE, set by `veyra-host --console`).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace chromium {

// The text of a thrown exception (a DevTools exceptionDetails record): its stack when it has one.
std::string ExceptionText(const nlohmann::json& exceptionDetails);

// The line a console or exception event of the page prints; nothing for other events.
std::optional<std::string> ConsoleLine(const std::string& method, const nlohmann::json& params);

// Prints "[SCENE] line" to stderr.
void PrintConsoleLine(const std::string& scene, const std::string& line);

}  // namespace chromium
