/*
 * Turns a script's JSON value into plain text for a host variable.
 */
#include "scene/script_result.h"

#include <nlohmann/json.hpp>

#include "base/utf.h"
#include "hostlink/host_context.h"

namespace scene {

std::string ResultText(const std::string& json) {
  // With exceptions off, bad JSON gives a discarded value, which is no string, so the input comes
  // back.
  const nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
  if (value.is_string()) return value.get<std::string>();
  return json;
}

void OnScriptResult(const std::string& resultVar, bool ok, const std::u16string& json) {
  if (!ok || json.empty() || resultVar.empty()) return;
  hostlink::SetHostVariable(resultVar.c_str(), ResultText(base::WideToUtf8(json)).c_str());
}

}  // namespace scene
