// Veyra - Sprites, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// The id is the first field of its record in kSpritesActions, and DisplayNameOf and HelpTextOf
// find an action's texts by that field, so a number must belong to one action alone. The three run
// from 125 to 127 in the order of the records.
inline constexpr int kCreateSprite = 125;
// Its record takes a hex colour where the one for kCreateSprite takes an image. No image has to
// arrive, so its example has an empty text where the image sprite has kSettle.
inline constexpr int kCreateColorSprite = 126;
// This action changes a sprite and creates none, so its example depends on kSprite having run
// first.
inline constexpr int kSetSpriteOpacity = 127;

}  // namespace catalogue::ids

namespace catalogue::records {

// Stands before the array because the opacity record uses it as setup. It makes sprite1, 1 wide
// and 1 high, in ffcc00; the example then sets sprite1 to 0.3, so a new name here must be changed
// there too.
inline constexpr char kSprite[] = "VeyraCreateColorSprite Rectangle1 sprite1 ffcc00 1 1";

// clang-format off
inline constexpr ActionRecord kSpritesActions[] = {
    {kCreateSprite, "VeyraCreateSprite", "Create 2D sprite (image)",
     "Create Sprite",
     "Create a 2D sprite from image URL. Always faces camera (billboard). Great for icons, health "
     "bars.",
     {Text("Sprite Name", "sprite1", "sprite"),
      File("Image URL/Path", "[PubDir]image.png", FileKind::Image, kNumber),
      Number("Width", "1", "1"),
      Text("Height", "1", "1")},
     Calls("createSprite"),
     {"", "", "", "VeyraCreateSprite Rectangle1 sprite1 \"[PubDir]models/checker.png\" 2 2", kSettle,
      Picture::Drawn,
      {{"The sprite exists at once: moving, scaling, hiding or removing it before its image "
        "has arrived applies. An image that fails shows magenta.",
        "tests/page/effects.test.mjs: an image sprite exists at once and keeps what was set "
        "before its image; a failed image gives magenta; \"000000\" is black"}}}},
    {kCreateColorSprite, "VeyraCreateColorSprite", "Create colored sprite",
     "Create Color Sprite",
     "Create a colored sprite (no image). Always faces camera. Good for simple indicators.",
     {Text("Sprite Name", "sprite1", "sprite"),
      Text("Color (hex)", "ffffff", "ffffff", kNumber),
      Number("Width", "1", "1"),
      Text("Height", "1", "1")},
     Calls("createColorSprite"),
     {"", "", "", "VeyraCreateColorSprite Rectangle1 sprite1 ffcc00 1 1", "", Picture::Drawn}},
    {kSetSpriteOpacity, "VeyraSetSpriteOpacity", "Set sprite transparency",
     "Set Sprite Opacity",
     "Set sprite transparency. 0=invisible, 1=fully visible.",
     {Text("Sprite Name", "sprite1"),
      Number("Opacity (0-1)", "1", "1")},
     Calls("setSpriteOpacity"),
     {"", "", kSprite, "VeyraSetSpriteOpacity Rectangle1 sprite1 0.3", "", Picture::Drawn}},
};
// clang-format on

inline constexpr Category kSpritesCategory{"Veyra - Sprites", kSpritesActions};

}  // namespace catalogue::records
