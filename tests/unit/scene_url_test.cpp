// File names turned into addresses the page can load.
#include <gtest/gtest.h>

#include <string>

#include "scene/scene_api.h"

namespace {

TEST(ScenePathToUrl, MapsDrivePathsAndLeavesTheRestAlmostAlone) {
  const struct {
    const char* path;
    const char* url;
  } cases[] = {
      {nullptr, ""},
      {"", ""},
      {"http://example.com/a b.png", "http://example.com/a b.png"},
      {"https://example.com/x\\y", "https://example.com/x\\y"},
      {"HTTPS://example.com\\x", "HTTPS://example.com/x"},  // capitals: not a web address
      {"http://", "http://"},                               // seven characters: not one either
      {"C:\\My Models\\car.glb", "https://veyra-drive-c/My%20Models/car.glb"},
      {"c:/My Models/car.glb", "https://veyra-drive-c/My%20Models/car.glb"},
      {"D:\\a#b&c?d[e]f.png", "https://veyra-drive-d/a%23b%26c%3Fd%5Be%5Df.png"},
      {"C:\\caf\xC3\xA9.png", "https://veyra-drive-c/caf%C3%A9.png"},
      // Not UTF-8: Windows-1252, the stand-in's ANSI code page, sent on as UTF-8.
      {"C:\\W\xFCrfel Ordner\\\x80.png", "https://veyra-drive-c/W%C3%BCrfel%20Ordner/%E2%82%AC.png"},
      {"C:\\caf\xC3\xA9\xE9.png", "https://veyra-drive-c/caf%C3%83%C2%A9%C3%A9.png"},
      // The percent sign is escaped too, so that the one decoding gives back the name as written.
      {"C:\\100%+;=\"'.png", "https://veyra-drive-c/100%25+;=\"'.png"},
      {"C:\\Box%20Textured.glb", "https://veyra-drive-c/Box%2520Textured.glb"},
      {"C:\\rate%41b\\m.obj", "https://veyra-drive-c/rate%2541b/m.obj"},
      // Long-path and device prefixes name the path after them.
      {"\\\\?\\C:\\My Models\\car.glb", "https://veyra-drive-c/My%20Models/car.glb"},
      {"\\\\.\\d:\\car.glb", "https://veyra-drive-d/car.glb"},
      {"\\\\?\\Volume{1}\\car.glb", "//?/Volume{1}/car.glb"},
      {"C:\\", "https://veyra-drive-c/"},
      {"1:\\x", "https://veyra-drive-1/x"},
      {"models\\car.glb", "models/car.glb"},
      {"C:car.glb", "C:car.glb"},
  };
  for (const auto& c : cases) EXPECT_EQ(scene::PathToUrl(c.path), c.url) << (c.path ? c.path : "(null)");
}

// A network share is a host of its own, the same for the same share in any letter case, never
// the server's name as a web host.
TEST(ScenePathToUrl, GivesEachNetworkShareAHostOfItsOwn) {
  const std::string first = scene::PathToUrl("\\\\Server\\Models\\a b\\car.glb");
  ASSERT_EQ(first.rfind("https://veyra-share-", 0), 0u) << first;
  const std::string host = first.substr(0, first.find('/', 8));
  EXPECT_EQ(first, host + "/a%20b/car.glb");
  EXPECT_EQ(scene::PathToUrl("//server/MODELS/x.png"), host + "/x.png");
  EXPECT_EQ(scene::PathToUrl("\\\\?\\UNC\\server\\models\\x.png"), host + "/x.png");
  EXPECT_EQ(scene::PathToUrl("\\\\server\\models"), host + "/");
  const std::string other = scene::PathToUrl("\\\\server\\textures\\x.png");
  EXPECT_NE(other.substr(0, other.find('/', 8)), host);
  // Not a share: no server, or no share name.
  EXPECT_EQ(scene::PathToUrl("\\\\server"), "//server");
  EXPECT_EQ(scene::PathToUrl("\\\\server\\"), "//server/");
  EXPECT_EQ(scene::PathToUrl("///x/y"), "///x/y");
}

}  // namespace
