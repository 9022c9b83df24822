// The library files embedded in the plug-in, and the two forms of the page that load them: from
// the page host, and from text with the files in it.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "base/utf.h"
#include "catalogue/catalogue.h"
#include "page/page_libraries.h"
#include "page/page_text.h"
#include "scene/page_deploy.h"
#include "scene/page_from_text.h"

namespace {

// Gives the form of an integrity attribute, so the result compares directly with page text. A
// SHA-384 digest has 48 bytes, which make 64 base64 characters without padding. EVP_EncodeBlock
// also writes a terminating zero but does not count it, so the length comes from its return value.
std::string Sha384Integrity(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha384(), nullptr);
  unsigned char base64[2 * EVP_MAX_MD_SIZE];
  const int written = EVP_EncodeBlock(base64, digest, static_cast<int>(length));
  return "sha384-" + std::string(reinterpret_cast<const char*>(base64), static_cast<std::size_t>(written));
}

std::string Base64Decode(const std::string& text) {
  std::string bytes(text.size() / 4 * 3, '\0');
  const int decoded =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (decoded < 0) return "(not base64)";
  // EVP_DecodeBlock counts padding as zero bytes, so these are cut off here: "QQ==" decodes to 3
  // bytes, less two '=' leaves the one byte "A". The min keeps the range inside the text when it
  // is empty.
  bytes.resize(static_cast<std::size_t>(decoded) -
               std::count(text.end() - std::min<std::size_t>(2, text.size()), text.end(), '='));
  return bytes;
}

// The path must match exactly, with its leading slash. The result points at the table's own entry,
// which lets a caller recognise that entry by address in a later walk; null means that no file has
// the path.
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

// The script elements that load a library by address, with their digests. (Found without
// std::regex, which recurses per character: too deep for the page from text.)
std::vector<ScriptElement> ScriptElements(const std::string& page) {
  // Only elements with exactly these attributes in this order count; others are passed over
  // without an error.
  const std::string start = "<script src=\"";
  const std::string integrity = "\" integrity=\"";
  const std::string end = "\" crossorigin=\"anonymous\"></script>";
  std::vector<ScriptElement> found;
  for (std::size_t at = page.find(start); at != std::string::npos; at = page.find(start, at + 1)) {
    const std::size_t src = at + start.size();
    const std::size_t digest = page.find(integrity, src);
    const std::size_t close = page.find('>', src);
    // The find alone could run on to the digest of a later element, so the integrity text must
    // also begin at the quote that closes this src. The npos test comes first: once a digest is
    // found there is a quote after src, and compare gets a valid position.
    if (digest == std::string::npos || page.compare(page.find('"', src), integrity.size(), integrity) != 0) continue;
    const std::size_t digestAt = digest + integrity.size();
    // The tag must end right after the digest, and a '>' before the digest would mean that the src
    // text itself held one.
    if (page.compare(page.find('"', digestAt), end.size(), end) != 0 || close < digest) continue;
    found.push_back({page.substr(src, digest - src), page.substr(digestAt, page.find('"', digestAt) - digestAt)});
  }
  return found;
}

TEST(PageLibraries, EveryScriptOfTheServedPageIsEmbeddedWithTheBytesItsIntegrityNames) {
  const std::vector<ScriptElement> served = ScriptElements(scene::BuildServedScenePage());
  const std::vector<ScriptElement> assembled = ScriptElements(std::string(page::ScenePageText()));
  // Both counts have to hold before the loop, which indexes the two lists together.
  ASSERT_EQ(served.size(), 13u);
  ASSERT_EQ(assembled.size(), 13u);
  const std::string pageOrigin = "https://scene.veyra.example";
  for (std::size_t i = 0; i < served.size(); ++i) {
    SCOPED_TRACE(served[i].src);
    // rfind with position 0 can match only at the start, so this is a prefix test. The path cut
    // off below keeps its leading slash, the form in which Embedded looks files up.
    ASSERT_EQ(served[i].src.rfind(pageOrigin + "/", 0), 0u);
    const std::string path = served[i].src.substr(pageOrigin.size());
    const page::LibraryFile* file = Embedded(path);
    ASSERT_NE(file, nullptr);
    // The same file at the same path on its public host, with the same digest.
    EXPECT_EQ(assembled[i].src, file->url);
    // The tail of the public address, as long as the path, must be the path itself.
    EXPECT_EQ(file->url.substr(file->url.size() - path.size()), path);
    EXPECT_TRUE(file->script);
    EXPECT_EQ(file->integrity, served[i].integrity);
    // Recomputed from the embedded bytes, so the recorded digest and the page's attribute are both
    // tied to the real content.
    EXPECT_EQ(Sha384Integrity(file->bytes), served[i].integrity);
  }
}

// The page from text's parts: its data-address script, its carried files and the rest.
struct DataScript {
  std::string bytes;
  std::string integrity;
};

// Stays empty when the page does not have the expected layout, so check the size of dataScripts
// before using the other members.
struct TextPageParts {
  std::vector<DataScript> dataScripts;
  nlohmann::json carried;
  std::string rest;  // the page without the three elements that carry the libraries
};

// Each marker is searched from where the one before was found. A failed find passes npos on and
// the next search fails as well, so a single check after the four is enough.
TextPageParts PartsOf(const std::string& page) {
  TextPageParts parts;
  // (std::regex recurses per character: too deep for texts of this size.)
  const std::string dataStart = "<script src=\"data:text/javascript;base64,";
  const std::string integrity = "\" integrity=\"";
  const std::string blockStart = "\"></script>\n<script type=\"application/json\" id=\"veyra-libraries\">";
  // Holds the whole unpacker script, so finding it also shows that the page contains that script
  // unchanged.
  const std::string unpacker = "</script>\n<script>\n" + std::string(page::UnpackLibrariesScript()) + "</script>\n";
  const std::size_t start = page.find(dataStart);
  const std::size_t digest = page.find(integrity, start);
  const std::size_t block = page.find(blockStart, digest);
  const std::size_t blockEnd = page.find(unpacker, block);
  if (start == std::string::npos || digest == std::string::npos || block == std::string::npos ||
      blockEnd == std::string::npos) {
    return parts;
  }
  const std::size_t bytesAt = start + dataStart.size();
  const std::size_t digestAt = digest + integrity.size();
  const std::size_t carriedAt = block + blockStart.size();
  parts.dataScripts.push_back(
      {Base64Decode(page.substr(bytesAt, digest - bytesAt)), page.substr(digestAt, block - digestAt)});
  // The JSON text lies between the opening tag of its block and the closing tag with which the
  // unpacker marker begins. parse throws on malformed text, which fails the test.
  parts.carried = nlohmann::json::parse(page.substr(carriedAt, blockEnd - carriedAt));
  // Joins what stands before the data script to what follows the unpacker.
  parts.rest = page.substr(0, start) + page.substr(blockEnd + unpacker.size());
  return parts;
}

TEST(PageLibraries, ThePageFromTextCarriesEveryFileWithItsDigestAndIsOtherwiseTheAssembledPage) {
  const std::string page = scene::BuildScenePage();
  const TextPageParts parts = PartsOf(page);
  ASSERT_EQ(parts.dataScripts.size(), 1u) << "fflate from a data address, then the carried files and their unpacker";
  const page::LibraryFile* fflate = Embedded("/npm/three@0.128.0/examples/js/libs/fflate.min.js");
  ASSERT_NE(fflate, nullptr);
  EXPECT_EQ(parts.dataScripts[0].bytes, fflate->bytes);
  EXPECT_EQ(parts.dataScripts[0].integrity, Sha384Integrity(fflate->bytes));

  // Every other script in the page's order with its digest, every loader's file at its address.
  std::size_t script = 0;
  // The table is one sequence, but the page carries two lists, so each list has its own position
  // that moves only when an entry of its kind comes up.
  std::size_t file = 0;
  for (const page::LibraryFile& library : page::LibraryFiles()) {
    SCOPED_TRACE(library.path);
    // Already checked above as the data script, so it has no entry in either list.
    if (&library == fflate) continue;
    // at() throws when a list is too short; the size checks after the loop catch one that is too
    // long.
    const nlohmann::json& entry =
        library.script ? parts.carried["scripts"].at(script++) : parts.carried["files"].at(file++);
    // A script is identified by its digest, any other file by the address at which a loader asks
    // for it.
    EXPECT_EQ(entry.value(library.script ? "integrity" : "url", ""),
              library.script ? Sha384Integrity(library.bytes) : std::string(library.url));
    EXPECT_EQ(Base64Decode(entry.value("packed", "")), std::string(library.packed));
    EXPECT_EQ(library.packed.substr(0, 3), std::string_view("\x1f\x8b\x08", 3)) << "gzip";
  }
  EXPECT_EQ(parts.carried["scripts"].size(), script);
  EXPECT_EQ(parts.carried["files"].size(), file);
  EXPECT_EQ(file, 3u) << "the Draco decoder's files";

  // Without them, the assembled page without its library script elements: nothing of the page
  // is lost, and no library is asked of a public host.
  std::string assembled(page::ScenePageText());
  // The elements are collected as copies before the first erase, so the changing text does not
  // disturb the loop. Each is rebuilt with its line break, since the page from text has no blank
  // line in its place.
  for (const ScriptElement& element : ScriptElements(assembled)) {
    const std::string text = "<script src=\"" + element.src + "\" integrity=\"" + element.integrity +
                             "\" crossorigin=\"anonymous\"></script>\n";
    assembled.erase(assembled.find(text), text.size());
  }
  EXPECT_EQ(parts.rest, assembled);
  // The data script has no crossorigin attribute, so ScriptElements does not count it; any hit
  // would be a library loaded by address.
  EXPECT_TRUE(ScriptElements(page).empty());
}

// Measures the same page in three encodings: as UTF-8, as UTF-16 with two bytes per unit, and as a
// base64 data address. Base64 turns each started group of 3 bytes into 4 characters, so 4 bytes
// give (4 + 2) / 3 * 4 = 8.
TEST(PageLibraries, ThePageFromTextFitsWhatTheBrowserTakesAsText) {
  const std::string page = scene::BuildScenePage();
  EXPECT_LE(page.size(), scene::kMaxTextDocumentBytes);
  EXPECT_LE(base::Utf8ToWide(page).size() * sizeof(char16_t), scene::kMaxTextDocumentBytes);
  // On Windows a text of more than about 1.5 MB is not shown either: it goes over as a base64
  // data address, of at most 2 MB.
  EXPECT_LE((page.size() + 2) / 3 * 4 + std::string("data:text/html;charset=utf-8;base64,").size(),
            scene::kMaxTextDocumentBytes);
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
  // The page's 13 scripts and the decoder's files make up the whole table, so an extra embedded
  // file fails here.
  EXPECT_EQ(page::LibraryFiles().size(), 13u + published.size());
  // The quotes and the final slash are part of the match: the page has to hold the folder as a
  // complete script string. The served page names the page host, the page from text the public
  // one.
  EXPECT_NE(scene::BuildServedScenePage().find("'https://scene.veyra.example" + folder + "'"), std::string::npos);
  EXPECT_NE(scene::BuildScenePage().find("'https://cdn.jsdelivr.net" + folder + "'"), std::string::npos);
}

TEST(PageLibraries, TheServedPageDiffersFromTheAssembledPageOnlyInTheLibraryHosts) {
  std::string served = scene::BuildServedScenePage();
  // Checked before the public hosts are put back: an address left unreplaced would otherwise look
  // right in the final comparison.
  EXPECT_EQ(served.find("cdnjs.cloudflare.com"), std::string::npos);
  EXPECT_EQ(served.find("cdn.jsdelivr.net"), std::string::npos);
  // Putting the public hosts back gives the page from text again.
  const std::pair<std::string, std::string> hosts[] = {
      {"https://scene.veyra.example/ajax/", "https://cdnjs.cloudflare.com/ajax/"},
      {"https://scene.veyra.example/npm/", "https://cdn.jsdelivr.net/npm/"},
  };
  for (const auto& [from, to] : hosts) {
    // The search resumes at the same position after a replacement. It still ends, because the new
    // text does not contain the one searched for.
    for (std::size_t at = served.find(from); at != std::string::npos; at = served.find(from, at)) {
      served.replace(at, from.size(), to);
    }
  }
  EXPECT_EQ(served, page::ScenePageText());
}

bool IsActionName(std::string_view name) {
  for (std::size_t i = 0; i < catalogue::EntryCount(); ++i) {
    const catalogue::Entry& entry = catalogue::Entries()[i];
    // Entries with id 0 are not actions, so a library that named one of them would fail.
    if (entry.id != 0 && name == entry.name) return true;
  }
  return false;
}

TEST(PageLibraries, EveryLibraryNamesTheActionsThatNeedItFromTheCatalogue) {
  for (const page::LibraryFile& file : page::LibraryFiles()) {
    SCOPED_TRACE(file.path);
    ASSERT_FALSE(file.actions.empty());
    if (file.actions == "all") continue;
    // Walks a comma-separated list. For "A,B" the pieces start at 0 and 2, the missing last comma
    // counts as the end at 3, and the next start, 4, ends the loop. The <= also tests the empty
    // piece after a trailing comma, and spaces are not trimmed.
    for (std::size_t at = 0; at <= file.actions.size();) {
      const std::size_t comma = std::min(file.actions.find(',', at), file.actions.size());
      EXPECT_TRUE(IsActionName(file.actions.substr(at, comma - at))) << file.actions;
      at = comma + 1;
    }
  }
}

}  // namespace
