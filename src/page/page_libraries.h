// The library files the ScenePage loads, as src/page/libraries.json lists them: its thirteen
// scripts and the Draco decoder, embedded at build time from the npm packages three@0.128.0 and
// cannon@0.6.2 (licences in licenses/).
#pragma once

#include <string_view>
#include <vector>

namespace page {

struct LibraryFile {
  std::string_view path;   // its path on the public hosts, e.g. "/ajax/libs/three.js/r128/three.min.js"
  std::string_view bytes;  // the published file, byte for byte
  std::string_view actions;  // the actions that need it, joined by ","; "all" for every action
};

const std::vector<LibraryFile>& LibraryFiles();

}  // namespace page
