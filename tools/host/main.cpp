// veyra-host: plays the authoring host for a plug-in.
//   veyra-host --list PLUGIN              print every HostAddAction call
//   veyra-host [OPTIONS] PLUGIN SCRIPT    run an action script (see script.h)
// Options: --console prints the scenes' console messages and exceptions to stderr;
// --ansi-pubdir hands [PubDir] to the plug-in in the system's ANSI code page, as a host of the
// 8-bit functions does, instead of UTF-8.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_session.h"
#include "host_system.h"
#include "page_errors.h"
#include "script.h"
#include "script_runner.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: veyra-host --list PLUGIN\n       veyra-host [--console] [--ansi-pubdir] PLUGIN SCRIPT\n");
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
  std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  *text = content.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args = hostsys::Arguments(argc, argv);
  bool console = false;
  bool ansiPubDir = false;
  std::size_t next = 1;
  for (; next < args.size() && args[next].rfind("--", 0) == 0 && args[next] != "--list"; ++next) {
    if (args[next] == "--console") {
      console = true;
    } else if (args[next] == "--ansi-pubdir") {
      ansiPubDir = true;
    } else {
      return Usage();
    }
  }
  const bool list = next < args.size() && args[next] == "--list";
  if (list && (console || ansiPubDir || next != 1)) return Usage();
  if (list) ++next;
  if (args.size() - next != (list ? 1u : 2u)) return Usage();
  const std::string& pluginPath = args[next];

  std::string scriptText;
  std::string pubDir;
  std::string handedPubDir;
  if (!list) {
    const std::string& scriptPath = args[next + 1];
    if (!ReadFile(scriptPath, &scriptText)) {
      std::fprintf(stderr, "veyra-host: cannot read %s\n", scriptPath.c_str());
      return 2;
    }
    pubDir = hostsys::PublicationFolder(scriptPath);
    handedPubDir = pubDir;
    if (ansiPubDir && !hostsys::ToAnsiCodePage(pubDir, &handedPubDir)) {
      std::fprintf(stderr, "veyra-host: %s has characters outside the ANSI code page\n", pubDir.c_str());
      return 2;
    }
  }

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
  StartPageErrorLog();
  int code = RunScript(plugin, script::Parse(scriptText), {handedPubDir, pubDir});
  EndPageErrorLog();
  std::fflush(stdout);
  return code;
}
