// Veyra - Textures, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// The numbers 25 and 26 lie inside the range that transform.h uses, which goes from 24 straight to
// 27, so a new id in either header has to be checked against both. The image arrives after the
// action has returned; the example therefore carries kSettle before its picture counts.
inline constexpr int kSetTexture = 25;
// A repeat needs a texture to act on, so the setup of this record creates box1, applies the image
// and waits 500 before the example sets 3 by 3. Without the wait the example would exercise the
// other case, a repeat set before the image is there, which the record of kSetTexture describes.
inline constexpr int kSetTextureRepeat = 26;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kTexturesActions[] = {
    {kSetTexture, "VeyraSetTexture", "Apply texture image",
     "Set Texture",
     "Apply an image texture to a 3D object surface. Use full URL (https://...) or local path with "
     "[PubDir]. Supports PNG, JPG, GIF. Example: [PubDir]wood.jpg for local file in publication "
     "folder.",
     {Text("3D Object Name", "box1"),
      File("Texture URL/Path", "", FileKind::Image)},
     Calls("setTexture"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1.5 1.5 1.5 ffffff",
      "VeyraSetTexture Rectangle1 box1 \"[PubDir]models/checker.png\"", kSettle, Picture::Drawn,
      {{"The image arrives after the action returns; a repeat set before it has arrived is "
        "kept, the object's colour tints it, and when several textures are asked for, the "
        "newest wins.",
        "tests/page/objects.test.mjs: the texture arrives later, keeps a repeat set before it "
        "arrived and the colour as a tint"}}}},
    {kSetTextureRepeat, "VeyraSetTextureRepeat", "Tile texture",
     "Set Texture Repeat",
     "Tile/repeat a texture. RepeatX/Y values of 2 means texture repeats 2 times on that axis. Use "
     "for brick walls, tiled floors. Must apply texture first with SetTexture.",
     {Text("3D Object Name", "box1"),
      Text("Repeat X", "1", "1"),
      Text("Repeat Y", "1", "1")},
     Calls("setTextureRepeat"),
     {"", "", "VeyraCreateBox Rectangle1 box1 1.5 1.5 1.5 ffffff\n"
      "VeyraSetTexture Rectangle1 box1 \"[PubDir]models/checker.png\"\nwait 500",
      "VeyraSetTextureRepeat Rectangle1 box1 3 3", "", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kTexturesCategory{"Veyra - Textures", kTexturesActions};

}  // namespace catalogue::records
