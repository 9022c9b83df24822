// veyra-host: plays the authoring host for a plug-in.
//   veyra-host --list PLUGIN              print every HostAddAction call
//   veyra-host [--console] PLUGIN SCRIPT  run an action script (see script.h); --console prints
//                                         the scenes' console messages and exceptions to stderr
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host_session.h"
#include "host_system.h"
#include "script.h"
#include "script_runner.h"

namespace {

// Exit code 2 also stands for an unreadable script and a plug-in that does not start; otherwise a
// script run returns the code of RunScript.
int Usage() {
  std::fprintf(stderr, "usage: veyra-host --list PLUGIN\n       veyra-host [--console] PLUGIN SCRIPT\n");
  return 2;
}

// One line per action, fields parted by tabs and codes by commas. The count is printed as
// registered, so 0 can stand beside one code.
void PrintCatalogue() {
  for (const RegisteredAction& action : Session().actions) {
    std::string codes;
    for (std::size_t i = 0; i < action.typeCodes.size(); ++i) {
      codes += (i ? "," : "") + std::to_string(action.typeCodes[i]);
    }
    std::printf("%d\t%s\t%s\t%s\t%d\n", action.id, action.name.c_str(), action.hint.c_str(),
                codes.c_str(), action.count);
  }
}

bool ReadFile(const std::string& path, std::string* text) {
  // Binary mode hands the line endings to the parser unchanged. An empty file is a success with
  // empty text.
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  *text = content.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool console = argc == 4 && std::string(argv[1]) == "--console";
  // Drops the option, so the code below finds PLUGIN and SCRIPT at argv[1] and argv[2] with or
  // without it.
  if (console) ++argv, --argc;
  if (argc != 3) return Usage();
  const bool list = std::string(argv[1]) == "--list";
  // Reached by "--console --list PLUGIN", which has the right number of arguments but no script.
  if (list && console) return Usage();
  const std::string pluginPath = list ? argv[2] : argv[1];

  std::string scriptText;
  // Read before the plug-in is loaded, so a wrong script path ends the run before any plug-in code
  // has run.
  if (!list && !ReadFile(argv[2], &scriptText)) {
    std::fprintf(stderr, "veyra-host: cannot read %s\n", argv[2]);
    return 2;
  }

  // StartUp and the console setting come before StartPlugin, because loading and initialising
  // already run plug-in code.
  hostsys::StartUp();
  if (console) hostsys::ShowPageConsole();
  PluginExports plugin;
  std::string error;
  if (!StartPlugin(pluginPath, &plugin, &error)) {
    std::fprintf(stderr, "veyra-host: %s\n", error.c_str());
    return 2;
  }
  if (list) {
    PrintCatalogue();
    return 0;
  }
  int code = RunScript(plugin, script::Parse(scriptText), argv[2]);
  std::fflush(stdout);
  return code;
}
