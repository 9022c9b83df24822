// File names turned into addresses the page can load.
#include <gtest/gtest.h>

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
      {"C:\\100%+;=\"'.png", "https://veyra-drive-c/100%+;=\"'.png"},
      {"C:\\", "https://veyra-drive-c/"},
      {"1:\\x", "https://veyra-drive-1/x"},
      {"models\\car.glb", "models/car.glb"},
      {"\\\\server\\share\\car.glb", "//server/share/car.glb"},
      {"C:car.glb", "C:car.glb"},
  };
  for (const auto& c : cases) EXPECT_EQ(scene::PathToUrl(c.path), c.url) << (c.path ? c.path : "(null)");
}

}  // namespace
