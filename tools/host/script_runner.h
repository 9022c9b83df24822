// Runs a parsed action script against a started plug-in.
#pragma once

#include <string>

#include "plugin_loader.h"
#include "script.h"

// Returns the process exit code: 0 when every line ran and every expectation held.
int RunScript(const PluginExports& plugin, const script::ParseResult& parsed,
              const std::string& scriptPath);
