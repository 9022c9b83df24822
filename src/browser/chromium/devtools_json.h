// Parsing of DevTools messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace chromium {

// Replaces the \u escapes of unpaired UTF-16 surrogates (which a page's strings may hold) by
// the escape of U+FFFD, so that the text is valid JSON for the parser.
std::string ReplaceLoneSurrogateEscapes(std::string_view json);

// The parsed message, or nothing for text that is not JSON.
std::optional<nlohmann::json> ParseDevToolsMessage(std::string_view text);

}  // namespace chromium
