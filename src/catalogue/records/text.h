// Veyra - Text, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"

namespace catalogue::ids {

// The record for this id has X and Y parameters but none for Z; its Calls entry adds kZero
// instead. The ids must stay distinct from those in the other record headers, since they share the
// namespace catalogue::ids and one lookup by number.
inline constexpr int kCreateText = 135;
// An update takes the name, the new content and the colour; font size and position are not among
// its parameters.
inline constexpr int kUpdateText = 136;
// The setup makes a single label and the example removes it, which is why this record expects
// Picture::None while the other two expect Picture::Drawn.
inline constexpr int kRemoveText = 137;

}  // namespace catalogue::ids

namespace catalogue::records {

// Setup of both the update and the remove example, which address the label as text1. The values
// follow the parameters of the create action: content "Hello World", size 1, colour ffffff, X 0, Y
// 1. The quotes hold the two words together as one value.
inline constexpr char kTextLabel[] = "VeyraCreateText Rectangle1 text1 \"Hello World\" 1 ffffff 0 1";

// clang-format off
inline constexpr ActionRecord kTextActions[] = {
    {kCreateText, "VeyraCreateText", "Create 3D text label",
     "Create 3D Text",
     "Create floating 3D text at position. Always faces camera. Great for labels, scores, names.",
     {Text("Text Name", "text1", "text"),
      Text("Text Content", "Hello World", "Hello", kNumber),
      Number("Font Size", "1", "1"),
      Text("Color (hex)", "ffffff", "ffffff", kNumber),
      Text("X Position", "0", "0"),
      Number("Y Position", "2", "2")},
     Calls("createText3D", {kZero}),
     {"", "", "", "VeyraCreateText Rectangle1 text1 \"Hello World\" 1 ffffff 0 1", "", Picture::Drawn,
      {{"A label of any length is drawn whole: its canvas widens to fit the text. `000000` "
        "draws black.",
        "tests/page/effects.test.mjs: a long label widens its canvas and the label instead of "
        "cutting the text"}}}},
    {kUpdateText, "VeyraUpdateText", "Update text content",
     "Update Text",
     "Update text content and color.",
     {Text("Text Name", "text1"),
      Text("New Text Content", "Updated"),
      Text("Color (hex)", "ffffff", "ffffff")},
     Calls("updateText3D"),
     {"", "", kTextLabel, "VeyraUpdateText Rectangle1 text1 \"Score: 10\" ffcc00", "", Picture::Drawn}},
    {kRemoveText, "VeyraRemoveText", "Remove text",
     "Remove Text",
     "Remove 3D text from the scene.",
     {Text("Text Name", "text1")},
     Calls("removeText3D"),
     {"", "", kTextLabel, "VeyraRemoveText Rectangle1 text1", "", Picture::None}},
};
// clang-format on

inline constexpr Category kTextCategory{"Veyra - Text", kTextActions};

}  // namespace catalogue::records
