// veyra-dialog-driver PLUGIN SCENARIO [--shots FOLDER] [--save PATH]
// Plays the host for VeyraPlugin.nbp and drives its dialogs; exits non-zero on a failed check.
#include <cstdio>
#include <cstring>
#include <string>

#include "scenarios.h"
#include "test_host.h"
#include "window_probe.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: veyra-dialog-driver PLUGIN SCENARIO [--shots FOLDER] [--save PATH]\n");
    return 2;
  }
  const std::string scenario = argv[2];
  const char* savePath = "C:\\veyra-editor-test.js";
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--shots") == 0) SetShotFolder(argv[i + 1]);
    if (std::strcmp(argv[i], "--save") == 0) savePath = argv[i + 1];
  }
  // The host window is as much larger as the screen has more pixels per inch than 96.
  if (!StartHost(argv[1], RECT{Scaled(100), Scaled(80), Scaled(900), Scaled(680)})) Abort("the plug-in does not load with its exports");

  if (scenario == "parameter-geometry") ParameterGeometryScenario();
  else if (scenario == "parameter-every-action") ParameterEveryActionScenario();
  else if (scenario == "parameter-fonts") ParameterFontScenario();
  else if (scenario == "parameter-write-back") ParameterWriteBackScenario();
  else if (scenario == "parameter-choosers") ParameterChooserScenario();
  else if (scenario == "parameter-browse") ParameterBrowseScenario();
  else if (scenario == "about") AboutScenario();
  else if (scenario == "editor") EditorScenario(savePath);
  else if (scenario == "editor-files") EditorFilesScenario(savePath);
  else if (scenario == "editor-keys") EditorKeysScenario(savePath);
  else Abort("unknown scenario " + scenario);
  std::printf("%d failed\n", Failures());
  return Failures() == 0 ? 0 : 1;
}
