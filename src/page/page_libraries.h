// The library files the ScenePage loads, as src/page/libraries.json lists them: its thirteen
// scripts and the Draco decoder, embedded at build time from the npm packages three@0.128.0 and
// cannon@0.6.2 (licences in licenses/).
#pragma once

#include <string_view>
#include <vector>

namespace page {

struct LibraryFile {
  std::string_view path;       // its path on the public hosts, e.g. "/ajax/libs/three.js/r128/three.min.js"
  std::string_view bytes;      // the published file, byte for byte
  std::string_view actions;    // the actions that need it, joined by ","; "all" for every action
  std::string_view url;        // its address on its public host, as the page names it
  std::string_view integrity;  // its digest, as the integrity attribute of a script gives it
  bool script;                 // loaded by a script element of the page; else fetched by a loader
  std::string_view packed;     // the file gzip-compressed
};

const std::vector<LibraryFile>& LibraryFiles();

}  // namespace page
