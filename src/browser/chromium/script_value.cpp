/*
 * Chooses by the result's type between writing its JSON text directly and returning nothing, which
 * tells the caller to have the page stringify the object. A script that threw gives "null", the
 * same text as an undefined result.
 */
#include "browser/chromium/script_value.h"

namespace chromium {

std::optional<std::string> ScriptValueJson(const nlohmann::json& evaluateReply) {
  if (evaluateReply.contains("exceptionDetails")) return "null";
  const nlohmann::json& value = evaluateReply.value("result", nlohmann::json::object());
  const std::string type = value.value("type", "undefined");
  if (type == "string") {
    return nlohmann::json(value.value("value", "")).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  if (type == "boolean") return value.value("value", false) ? "true" : "false";
  if (type == "number") {
    // JSON.stringify writes a finite number as its JavaScript text, -0 as 0, the others as null.
    if (value.contains("unserializableValue")) return value["unserializableValue"] == "-0" ? "0" : "null";
    // The description is already the number's text, so 1.5 passes through without being
    // reformatted.
    return value.value("description", "null");
  }
  if (type == "object" && value.contains("objectId") && value.value("subtype", "") != "null") return std::nullopt;
  return "null";
}

}  // namespace chromium
