// Delivery of a script's value into the result variable named by an action.
#pragma once

#include <string>

namespace scene {

// The text written for a JSON value: a JSON string is decoded into the text it holds; every
// other JSON text (a number, true, an object), and a text that is no JSON, is kept as it is.
std::string ResultText(const std::string& json);

// Writes the value's text into resultVar, whole, however long it is. Nothing happens for a
// failed run, an empty JSON text or an empty variable name.
void OnScriptResult(const std::string& resultVar, bool ok, const std::u16string& json);

}  // namespace scene
