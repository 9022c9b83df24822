// The library files embedded in the plug-in, and the two forms of the page that load them.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "catalogue/catalogue.h"
#include "page/page_libraries.h"
#include "scene/page_deploy.h"

namespace {

std::string Sha384Integrity(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha384(), nullptr);
  unsigned char base64[2 * EVP_MAX_MD_SIZE];
  const int written = EVP_EncodeBlock(base64, digest, static_cast<int>(length));
  return "sha384-" + std::string(reinterpret_cast<const char*>(base64), static_cast<std::size_t>(written));
}

const page::LibraryFile* Embedded(const std::string& path) {
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    if (file.path == path) return &file;
  }
  return nullptr;
}

struct ScriptElement {
  std::string src;
  std::string integrity;
};

std::vector<ScriptElement> ScriptElements(const std::string& page) {
  const std::regex element("<script src=\"([^\"]*)\" integrity=\"([^\"]*)\" crossorigin=\"anonymous\"></script>");
  std::vector<ScriptElement> found;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), element); it != std::sregex_iterator(); ++it) {
    found.push_back({(*it)[1], (*it)[2]});
  }
  return found;
}

TEST(PageLibraries, EveryScriptOfTheServedPageIsEmbeddedWithTheBytesItsIntegrityNames) {
  const std::vector<ScriptElement> served = ScriptElements(scene::BuildServedScenePage());
  const std::vector<ScriptElement> fromText = ScriptElements(scene::BuildScenePage());
  ASSERT_EQ(served.size(), 13u);
  ASSERT_EQ(fromText.size(), 13u);
  const std::string pageOrigin = "https://scene.veyra.example";
  for (std::size_t i = 0; i < served.size(); ++i) {
    SCOPED_TRACE(served[i].src);
    ASSERT_EQ(served[i].src.rfind(pageOrigin + "/", 0), 0u);
    const std::string path = served[i].src.substr(pageOrigin.size());
    // The same file at the same path on its public host, with the same digest.
    EXPECT_TRUE(fromText[i].src == "https://cdnjs.cloudflare.com" + path ||
                fromText[i].src == "https://cdn.jsdelivr.net" + path)
        << fromText[i].src;
    EXPECT_EQ(served[i].integrity, fromText[i].integrity);
    const page::LibraryFile* file = Embedded(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Sha384Integrity(file->bytes), served[i].integrity);
  }
}

TEST(PageLibraries, TheDracoDecoderIsEmbeddedAsPublishedAndTheServedPageFetchesItFromThePageHost) {
  // Digests of the decoder files of three@0.128.0 (examples/js/libs/draco/).
  const std::string folder = "/npm/three@0.128.0/examples/js/libs/draco/";
  const std::map<std::string, std::string> published = {
      {"draco_wasm_wrapper.js", "sha384-rr8+lQtB0hRSNNxhZvCNz69+V7k3QDpp0wKYvZHF85yKBY7p+1Ki68xY0drvCJQE"},
      {"draco_decoder.wasm", "sha384-0JKnFL27rpdI+lUggsI/mk/rII6HW7FbbVCjIMVFc0SiCyMXEJaT4UZz8mCF9TnZ"},
      {"draco_decoder.js", "sha384-IBiXUJj2XLRKx/TTETautVWZlM/InDr8G/s9V4H+S6LIVOfmZynFZrEw/87EzUfZ"},
  };
  for (const auto& [name, integrity] : published) {
    const page::LibraryFile* file = Embedded(folder + name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(Sha384Integrity(file->bytes), integrity) << name;
  }
  EXPECT_EQ(page::LibraryFiles().size(), 13u + published.size());
  EXPECT_NE(scene::BuildServedScenePage().find("'https://scene.veyra.example" + folder + "'"), std::string::npos);
  EXPECT_NE(scene::BuildScenePage().find("'https://cdn.jsdelivr.net" + folder + "'"), std::string::npos);
}

TEST(PageLibraries, TheServedPageDiffersFromThePageFromTextOnlyInTheLibraryHosts) {
  std::string served = scene::BuildServedScenePage();
  EXPECT_EQ(served.find("cdnjs.cloudflare.com"), std::string::npos);
  EXPECT_EQ(served.find("cdn.jsdelivr.net"), std::string::npos);
  // Putting the public hosts back gives the page from text again.
  const std::pair<std::string, std::string> hosts[] = {
      {"https://scene.veyra.example/ajax/", "https://cdnjs.cloudflare.com/ajax/"},
      {"https://scene.veyra.example/npm/", "https://cdn.jsdelivr.net/npm/"},
  };
  for (const auto& [from, to] : hosts) {
    for (std::size_t at = served.find(from); at != std::string::npos; at = served.find(from, at)) {
      served.replace(at, from.size(), to);
    }
  }
  EXPECT_EQ(served, scene::BuildScenePage());
}

bool IsActionName(std::string_view name) {
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    if (entry.id != 0 && name == entry.name) return true;
  }
  return false;
}

TEST(PageLibraries, EveryLibraryNamesTheActionsThatNeedItFromTheCatalogue) {
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    SCOPED_TRACE(file.path);
    ASSERT_FALSE(file.actions.empty());
    if (file.actions == "all") continue;
    for (std::size_t at = 0; at <= file.actions.size();) {
      const std::size_t comma = std::min(file.actions.find(',', at), file.actions.size());
      EXPECT_TRUE(IsActionName(file.actions.substr(at, comma - at))) << file.actions;
      at = comma + 1;
    }
  }
}

}  // namespace
