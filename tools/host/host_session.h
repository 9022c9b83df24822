// The authoring host's side of the contract: the callbacks it hands to the plug-in and the
// state they touch (registered actions, variables, chooser answers; the rectangles are
// rectangle_objects.h's).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host_system.h"
#include "plugin_loader.h"

struct RegisteredAction {
  std::int32_t id;
  std::string name;
  std::string hint;
  std::vector<unsigned char> typeCodes;
  std::int32_t count;
  std::int32_t countAgain;
};

struct HostSession {
  std::vector<RegisteredAction> actions;
  std::map<std::string, std::string> variables;
  std::map<std::string, std::deque<std::string>> written;  // each variable's values no waitfor took yet
  std::map<std::int32_t, std::deque<std::string>> answers;  // chooser code -> answers
  std::vector<std::int32_t> interfaceRequests;
};

HostSession& Session();

// Loads the plug-in and runs the host's start sequence: init, register, interface access.
bool StartPlugin(const std::string& path, PluginExports* exports, std::string* error);

// The id of a registered action by name (or a decimal id), or -1.
std::int32_t ActionIdOf(const std::string& nameOrId);
