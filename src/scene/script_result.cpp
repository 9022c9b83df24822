/*
 * Turns a script's JSON value into plain text and stores it in a host variable.
 */
#include "scene/script_result.h"

#include "base/utf.h"
#include "hostlink/host_context.h"

namespace scene {

std::string ResultText(const std::string& json) {
  // The size check keeps a lone quote character from counting as both the opening and the closing
  // one.
  if (json.size() >= 2 && json.front() == '"' && json.back() == '"') return json.substr(1, json.size() - 2);
  return json;
}

void OnScriptResult(const std::string& resultVar, bool ok, const std::u16string& json) {
  if (!ok || json.empty() || resultVar.empty()) return;
  hostlink::SetHostVariable(resultVar.c_str(), ResultText(base::WideToUtf8(json)).c_str());
}

}  // namespace scene
