// Script values as WebView2 reports them: the JSON.stringify text of the completion value,
// "null" for what JSON cannot hold (undefined, functions, symbols, NaN, a thrown exception).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace chromium {

// The JSON text of an evaluation's result (Runtime.evaluate's reply), or nothing when the
// value is an object whose text the page must make (StringifyFunction on its objectId).
std::optional<std::string> ScriptValueJson(const nlohmann::json& evaluateReply);

// The function run on a result object to make its JSON text.
inline constexpr char kStringifyFunction[] =
    "function () { try { const text = JSON.stringify(this); return text === undefined ? 'null' : text; } "
    "catch (error) { return 'null'; } }";

}  // namespace chromium
