/*
 * Builds the page with its library files inside it. Assemble cuts out the script elements that
 * load libraries by address and puts one block from CarriedLibraries where the first of them
 * stood; the finished text is kept for later calls.
 */
#include "scene/page_from_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/base64.h"
#include "page/page_libraries.h"
#include "page/page_text.h"

namespace scene {
namespace {

// The library that unpacks the others; it comes as published.
constexpr std::string_view kUnpackerPath = "/npm/three@0.128.0/examples/js/libs/fflate.min.js";

// A library's script element as the page's head names it.
std::string ScriptElement(const page::LibraryFile& file) {
  // Assemble finds this by plain search, so it must match the page's text exactly, attribute order
  // and final newline included.
  return "<script src=\"" + std::string(file.url) + "\" integrity=\"" + std::string(file.integrity) +
         "\" crossorigin=\"anonymous\"></script>\n";
}

std::string CarriedLibraries() {
  std::string unpacker;
  nlohmann::json scripts = nlohmann::json::array();
  nlohmann::json files = nlohmann::json::array();
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    if (file.path == kUnpackerPath) {
      unpacker = "<script src=\"data:text/javascript;base64," + base::Base64Encode(file.bytes) + "\" integrity=\"" +
                 std::string(file.integrity) + "\"></script>\n";
    } else if (file.script) {
      scripts.push_back({{"integrity", file.integrity}, {"packed", base::Base64Encode(file.packed)}});
    } else {
      files.push_back({{"url", file.url}, {"packed", base::Base64Encode(file.packed)}});
    }
  }
  const nlohmann::json carried = {{"scripts", std::move(scripts)}, {"files", std::move(files)}};
  // The order matters: the last script runs as soon as it is parsed, so the unpacker and the data
  // must stand before it. Base64 has no "<", so packed bytes cannot close the data element early.
  return unpacker + "<script type=\"application/json\" id=\"veyra-libraries\">" + carried.dump() +
         "</script>\n<script>\n" + std::string(page::UnpackLibrariesScript()) + "</script>\n";
}

std::string Assemble() {
  std::string page(page::ScenePageText());
  std::size_t first = page.size();
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    if (!file.script) continue;
    const std::string element = ScriptElement(file);
    const std::size_t at = page.find(element);
    if (at == std::string::npos) continue;
    page.erase(at, element.size());
    // Positions before an erased element do not move, so the smallest one stays valid. With
    // neighbours at 100 and 150, each 50 long, erasing the first moves the second to 100.
    first = std::min(first, at);
  }
  return page.insert(first, CarriedLibraries());
}

}  // namespace

std::string BuildScenePage() {
  static const std::string page = Assemble();
  return page;
}

}  // namespace scene
