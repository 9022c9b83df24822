// Runs a parsed action script against a started plug-in.
#pragma once

#include <string>

#include "plugin_loader.h"
#include "script.h"

// The script's folder, [PubDir]: as the plug-in is handed it in action slots and patterns,
// and in UTF-8 for the files veyra-host writes itself.
struct PublicationFolders {
  std::string handed;
  std::string own;
};

// Returns the process exit code: 0 when every line ran and every expectation held.
int RunScript(const PluginExports& plugin, const script::ParseResult& parsed, const PublicationFolders& pubDir);
