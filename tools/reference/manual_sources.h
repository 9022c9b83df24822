// What the manual page holds beyond the reference's pages: the guide, the example files, the
// command builder module and the page's own scripts and word tables, read from this build.
#pragma once

#include <string>

#include "reference_pages.h"

namespace reference {

// The files the reference examples load, in the project; they ship beside the page as models/.
inline constexpr char kExampleFilesFolder[] = "tests/e2e/actions/files";

struct ManualSources {
  Files guide;                  // docs/guide/<page>.md, the guide's own pages
  Files guideImages;            // docs/images/<picture>.png, the pictures the guide links
  Files exampleFiles;           // the files the examples load ([PubDir]models/<name>)
  std::string commandModule;    // veyra_command.wasm, the command builder as WebAssembly
  Files assets;                 // tools/reference/manual/<file>: the page's scripts, style and words
  std::string libraryManifest;  // src/page/libraries.json: the page's library files, their addresses
};

// The sources of this build (its source folder and its command module); throws
// std::runtime_error naming a file that cannot be read.
const ManualSources& SourcesOfThisBuild();

}  // namespace reference
