// The Chromium backend's own rules, without a browser: message parsing, which file answers
// which address, the types it is served with, and the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/posix/chromium/base64.h"
#include "platform/posix/chromium/chromium_process.h"
#include "platform/posix/chromium/content_types.h"
#include "platform/posix/chromium/devtools_json.h"
#include "platform/posix/chromium/library_mirror.h"
#include "platform/posix/chromium/url_parts.h"

namespace chromium {
namespace {

TEST(ChromiumMessages, UnpairedSurrogateEscapesAreReplacedAndPairsKept) {
  const struct {
    const char* json;
    const char* sanitized;
  } cases[] = {
      {R"("a\ud800b")", R"("a\ufffdb")"},
      {R"("\udc00")", R"("\ufffd")"},
      {R"("\ud83c\udfb2")", R"("\ud83c\udfb2")"},
      {R"("\ud83c\u0041")", R"("\ufffd\u0041")"},
      {R"("\\ud800")", R"("\\ud800")"},  // an escaped backslash, then plain letters
      {R"("\n\"\u00e9")", R"("\n\"\u00e9")"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceLoneSurrogateEscapes(c.json), c.sanitized) << c.json;

  const auto message = ParseDevToolsMessage(R"({"params":{"payload":"s\ud800"}})");
  ASSERT_TRUE(message);
  // EF BF BD is U+FFFD in UTF-8, which shows that parsing a message replaces the lone surrogate as
  // well.
  EXPECT_EQ((*message)["params"]["payload"], "s\xEF\xBF\xBD");
  // JSON that breaks off gives an empty result, which callers must test before using it.
  EXPECT_FALSE(ParseDevToolsMessage("{\"id\":"));
}

// Address paths are percent-decoded and joined to the folder with a single slash, whether or not
// the folder ends in one. A path that would climb out of the folder gives no file.
TEST(ChromiumRequests, AddressPathsResolveOnlyBelowTheirFolder) {
  EXPECT_EQ(FileUnder("/data", "/My%20Models/car%C3%A9.glb"), "/data/My Models/car\xC3\xA9.glb");
  EXPECT_EQ(FileUnder("/data/", "/a.png"), "/data/a.png");
  EXPECT_EQ(FileUnder("/", "/etc/hosts"), "/etc/hosts");
  // The characters after this percent sign are not two hex digits, so it stands for itself.
  EXPECT_EQ(FileUnder("/data", "/100%.png"), "/data/100%.png");
  EXPECT_EQ(FileUnder("/data", "/../secret"), std::nullopt);
  // %2e is an encoded dot, so parent steps have to be looked for after decoding; the raw path
  // shows no "..".
  EXPECT_EQ(FileUnder("/data", "/a/%2e%2e/%2E%2E/secret"), std::nullopt);
  // A decoded null byte would end the path early in C file calls, as "/data/a" here.
  EXPECT_EQ(FileUnder("/data", "/a%00.png"), std::nullopt);

  // Scheme and host come out in lower case and the port is left out of the host. The path loses
  // query and fragment but stays encoded, which is the form FileUnder takes.
  const UrlParts parts = SplitUrl("HTTPS://Veyra-Drive-C:443/a%20b/c.png?x=1#top");
  EXPECT_EQ(parts.scheme, "https");
  EXPECT_EQ(parts.host, "veyra-drive-c");
  EXPECT_EQ(parts.path, "/a%20b/c.png");
  // An address without a path still gets "/", so the path can be joined to a folder.
  EXPECT_EQ(SplitUrl("https://host").path, "/");
}

// The version in the address must match the mirrored package: r128 and 0.128.0 of three are found,
// r127 and 0.129.0 are not. Plain http and a path with parent steps give no file either, while a
// query such as ?v=1 is ignored.
TEST(ChromiumRequests, LibraryAddressesAreServedFromTheNpmPackages) {
  const struct {
    const char* url;
    std::optional<std::string> file;
  } cases[] = {
      {"https://cdnjs.cloudflare.com/ajax/libs/three.js/r128/three.min.js", "/m/node_modules/three/build/three.min.js"},
      {"https://cdnjs.cloudflare.com/ajax/libs/cannon.js/0.6.2/cannon.min.js",
       "/m/node_modules/cannon/build/cannon.min.js"},
      {"https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/loaders/GLTFLoader.js?v=1",
       "/m/node_modules/three/examples/js/loaders/GLTFLoader.js"},
      {"https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/libs/draco/draco_decoder.wasm",
       "/m/node_modules/three/examples/js/libs/draco/draco_decoder.wasm"},
      {"https://cdn.jsdelivr.net/npm/three@0.128.0/examples/../../../etc/passwd", std::nullopt},
      {"https://cdnjs.cloudflare.com/ajax/libs/three.js/r127/three.min.js", std::nullopt},
      {"https://cdn.jsdelivr.net/npm/three@0.129.0/examples/js/loaders/GLTFLoader.js", std::nullopt},
      {"http://cdnjs.cloudflare.com/ajax/libs/three.js/r128/three.min.js", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MirroredFile("/m", c.url), c.file) << c.url;
  EXPECT_EQ(MirroredFile("", cases[0].url), std::nullopt);  // no mirror set
}

TEST(ChromiumRequests, FilesAreServedWithTheTypeOfTheirExtension) {
  EXPECT_EQ(ContentTypeOf("/a/index.html"), "text/html");
  EXPECT_EQ(ContentTypeOf("/a/three.min.js"), "text/javascript");
  // The extension is compared without regard to case.
  EXPECT_EQ(ContentTypeOf("/a/PIC.PNG"), "image/png");
  EXPECT_EQ(ContentTypeOf("/a/icon.svg"), "image/svg+xml");
  EXPECT_EQ(ContentTypeOf("/a/draco_decoder.wasm"), "application/wasm");
  EXPECT_EQ(ContentTypeOf("/a/model.glb"), "model/gltf-binary");
  // The dot belongs to the folder's name, so the file has no extension and gets the general binary
  // type.
  EXPECT_EQ(ContentTypeOf("/a.d/model"), "application/octet-stream");
  EXPECT_EQ(ContentTypeOf("/a/model.fbx"), "application/octet-stream");
}

// The lengths 1, 2 and 3 cover the padding: one byte leaves two "=", two bytes leave one, and
// three leave none.
TEST(ChromiumRequests, BodiesAreBase64) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
  // The explicit length keeps the zero byte, which would otherwise end the string. The bytes FF 00
  // FE split into the values 63, 48, 3 and 62, so both "/" and "+" appear.
  EXPECT_EQ(Base64Encode(std::string("\xFF\x00\xFE", 3)), "/wD+");
}

TEST(ChromiumProcessTest, CommandLineIsHeadlessOverThePipeWithTheExtraArguments) {
  // The double space checks that repeated blanks between extra arguments do no harm, and the comma
  // must stay inside its argument.
  const auto line = ChromiumCommandLine("/usr/bin/chromium", "/tmp/profile", "--disable-web-security  --x=1,2");
  // Asks for exactly one match, so an argument given twice fails as well as a missing one.
  const auto has = [&](const std::string& argument) { return std::count(line.begin(), line.end(), argument) == 1; };
  EXPECT_EQ(line.front(), "/usr/bin/chromium");
  for (const char* argument : {"--headless", "--remote-debugging-pipe", "--use-angle=swiftshader",
                               "--enable-unsafe-swiftshader", "--user-data-dir=/tmp/profile",
                               "--disable-background-networking", "--disable-component-update", "--disable-sync",
                               "--no-first-run", "--disable-quic", "--disable-web-security", "--x=1,2"}) {
    EXPECT_TRUE(has(argument)) << argument;
  }
  // Chromium refuses to run as root with its sandbox on, so the switch is expected for user id 0
  // and must be absent for other users.
  EXPECT_EQ(has("--no-sandbox"), geteuid() == 0);
}

}  // namespace
}  // namespace chromium
