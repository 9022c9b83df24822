/*
 * Turns the catalogue's records and the files read for the manual into two JSON texts for script
 * elements. ActionsJson builds one object per record through ActionOf; SceneJson gathers the page
 * text, the libraries, the example files and the hosts. Both pass their dump through InScript
 * last, so the result can be embedded without further escaping.
 */
#include "manual_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "base/base64.h"
#include "catalogue/categories.h"
#include "page/messages.h"
#include "page/page_libraries.h"
#include "page/page_text.h"

namespace reference {
namespace {

using nlohmann::json;

const char* OperationName(catalogue::Operation operation) {
  switch (operation) {
    case catalogue::Operation::CreateScene: return "create";
    case catalogue::Operation::DeleteScene: return "delete";
    case catalogue::Operation::LoadHtml: return "loadHtml";
    case catalogue::Operation::LoadScript: return "loadScript";
    case catalogue::Operation::EditHtml: return "editHtml";
    case catalogue::Operation::EditScript: return "editScript";
  }
  return "";
}

// A null text gives an empty array, and blank lines are dropped.
json LinesOf(const char* text) {
  json lines = json::array();
  std::istringstream in(text ? text : "");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

json ActionOf(const catalogue::ActionRecord& record) {
  const catalogue::Entry* entry = catalogue::FindAction(record.id);
  json resultSlots = json::array();
  // Slot 0 has no entry in the record's parameters, so slot k is parameters[k - 1].
  for (int slot = 1; slot <= catalogue::ParameterCount(record); ++slot) {
    if (record.parameters[slot - 1].type == catalogue::kResultVariable) resultSlots.push_back(slot);
  }
  json example = LinesOf(record.notes.before);
  if (record.notes.example) example.push_back(record.notes.example);
  for (const json& line : LinesOf(record.notes.after)) example.push_back(line);
  // Records without scene work carry a JSON null as operation, not an empty string.
  const bool operates = record.effect.kind == catalogue::Effect::SceneWork;
  return {{"id", record.id},
          {"name", record.name},
          {"count", entry ? entry->count : 1},
          {"resultSlots", resultSlots},
          {"operation", operates ? json(OperationName(record.effect.operation)) : json()},
          {"example", example}};
}

// The hosts of the library addresses the manifest lists, each once.
json PublicHosts(const std::string& manifest) {
  const json parsed = json::parse(manifest);
  json hosts = json::array();
  for (const json& library : parsed.at("libraries")) {
    const std::string url = library.at("url");
    const std::size_t start = url.find("://") + 3;
    const std::string host = url.substr(start, url.find('/', start) - start);
    if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(host);
  }
  return hosts;
}

}  // namespace

std::string InScript(std::string json) {
  // In a dumped text "<" occurs only inside strings, where "\/" reads back as "/", so the parsed
  // data is unchanged. The step of 3 passes the replacement just written.
  for (std::size_t at = 0; (at = json.find("</", at)) != std::string::npos; at += 3) json.replace(at, 2, "<\\/");
  return json;
}

std::string ActionsJson() {
  json actions = json::array();
  catalogue::ForEachRecord([&](const catalogue::ActionRecord& record) { actions.push_back(ActionOf(record)); });
  return InScript(actions.dump());
}

std::string SceneJson(const ManualSources& sources) {
  json libraries = json::object();
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    // Base64 is needed because dump() throws on strings that are not valid UTF-8, and library or
    // example files may hold any bytes.
    libraries[std::string(file.path)] = base::Base64Encode(file.bytes);
  }
  json files = json::object();
  for (const auto& [name, bytes] : sources.exampleFiles) files[name] = base::Base64Encode(bytes);
  const json scene = {{"page", std::string(page::ScenePageText())},
                      {"libraries", libraries},
                      {"files", files},
                      {"publicHosts", PublicHosts(sources.libraryManifest)},
                      {"pubDir", kManualPubDir},
                      {"readyMessage", page::messages::kReady}};
  return InScript(scene.dump());
}

}  // namespace reference
