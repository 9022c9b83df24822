/*
 * Hands the plug-in its callbacks and keeps what they receive in one HostSession, created on first
 * use. StartPlugin must come first: ActionIdOf finds names only among the actions registered so
 * far.
 */
#include "host_session.h"

#include <cstdlib>
#include <cstring>

#include "rectangle_objects.h"

namespace {

void VEYRA_STDCALL AddAction(std::int32_t id, const char* name, const char* hint,
                             const unsigned char* codes, std::int32_t count, std::int32_t countAgain) {
  RegisteredAction action{id, name ? name : "", hint ? hint : "", {}, count, countAgain};
  int stored = count > 0 ? count : 1;  // a header hands one code
  if (codes) action.typeCodes.assign(codes, codes + stored);
  Session().actions.push_back(std::move(action));
}

void VEYRA_STDCALL SetVariable(const char* name, const char* value) {
  std::string key = name ? name : "";
  std::string text = value ? value : "";
  Session().variables[key] = text;
  // Writing "a" and then "b" leaves "b" as the variable's value, but both stay queued here in
  // order.
  Session().written[key].push_back(text);
}

// Code 7: the window of a rectangle (rectangle_objects.h). Codes 8 and 14: the next scripted answer.
unsigned char VEYRA_STDCALL InterfaceAccess(std::int32_t code, char** buffer) {
  Session().interfaceRequests.push_back(code);
  if (!buffer) return 0;
  // Window queries are answered first and use up no scripted answer.
  if (host_objects::AnswerWindowQuery(code, buffer)) return 1;
  auto& queue = Session().answers[code];
  if ((code != 8 && code != 14) || queue.empty()) return 0;
  std::string answer = queue.front();
  queue.pop_front();
  // An answer of 300 bytes is cut to 255; strncpy adds no terminator then, so the next line sets
  // it.
  std::strncpy(*buffer, answer.c_str(), 255);  // the plug-in's block holds 256 bytes
  (*buffer)[255] = '\0';
  return 1;
}

}  // namespace

HostSession& Session() {
  static HostSession session;
  return session;
}

bool StartPlugin(const std::string& path, PluginExports* exports, std::string* error) {
  if (!LoadPlugin(path, exports, error)) return false;
  char* title = nullptr;
  char* publisher = nullptr;
  char* hint = nullptr;
  // The host's main window, which owns the plug-in's boxes and its parked pages.
  const hostsys::Window mainWindow = hostsys::CreateRectangleWindow("veyra-host", 800, 600);
  exports->initPlugIn(mainWindow, &title, &publisher, &hint);
  exports->registerPlugIn(&AddAction, 0, 0, &SetVariable);
  exports->registerInterfaceAccess(&InterfaceAccess);
  return true;
}

std::int32_t ActionIdOf(const std::string& nameOrId) {
  if (!nameOrId.empty() && std::isdigit(static_cast<unsigned char>(nameOrId[0]))) {
    char* end = nullptr;
    long id = std::strtol(nameOrId.c_str(), &end, 10);
    // A leading digit means an id, so "12" gives 12 and "12a" gives -1, even if an action has that
    // name.
    return *end == '\0' ? static_cast<std::int32_t>(id) : -1;
  }
  for (const RegisteredAction& action : Session().actions) {
    // Entries with id 0 are passed over, and the first of two actions with the same name wins.
    if (action.id != 0 && action.name == nameOrId) return action.id;
  }
  return -1;
}
