// VeyraPlugin.so defines exactly the eight entry points in its dynamic symbol table, as the
// Windows DLL exports them: the host finds them by name, and nothing else of the library leaks.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

struct CommandOutput {
  std::string text;
  int status = -1;
};

CommandOutput RunCommand(const std::string& command) {
  CommandOutput output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t count = 0;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.text.append(buffer, count);
  output.status = pclose(pipe);
  return output;
}

TEST(PluginExports, TheSharedObjectDefinesExactlyTheEightEntryPoints) {
  const std::string library = VEYRA_BINARY_DIR "/VeyraPlugin.so";
  const CommandOutput nm = RunCommand("nm -D --defined-only -P '" + library + "' 2>&1");
  ASSERT_EQ(nm.status, 0) << nm.text;

  std::set<std::string> names;
  std::istringstream lines(nm.text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name;
    if (fields >> name) names.insert(name);
  }
  const std::set<std::string> expected = {
      "_nbAbout",          "_nbEditAction",      "_nbExecAction",
      "_nbInitPlugIn",     "_nbMessage",         "_nbRegisterInterfaceAccess",
      "_nbRegisterPlugIn", "_nbRegisterScriptProcessor",
  };
  EXPECT_EQ(names, expected);
}

}  // namespace
