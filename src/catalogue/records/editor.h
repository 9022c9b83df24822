// Veyra - Editor, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"

namespace catalogue::ids {

inline constexpr int kEditHTML = 83;
inline constexpr int kEditScript = 84;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kEditorActions[] = {
    {kEditHTML, "VeyraEditHTML", "Open HTML Editor",
     "HTML Editor",
     "Open HTML Editor to create/edit Three.js HTML scenes. Saved path returned in variable.",
     {ForOperation("Result Variable (file path)", "[HTMLFile]")},
     Operates(Operation::EditHtml),
     {"no variable is written: when the editor ends with a saved file, slot 1 itself is "
      "given the file's path, and Run loads the file into the scene", "", "", "VeyraEditHTML Rectangle1 [HTMLFile]",
      "", Picture::None}},
    {kEditScript, "VeyraEditScript", "Open Script Editor",
     "Script Editor",
     "Open Script Editor to create/edit JavaScript files. Saved path returned in variable.",
     {ForOperation("Result Variable (file path)", "[ScriptFile]")},
     Operates(Operation::EditScript),
     {"no variable is written: when the editor ends with a saved file, slot 1 itself "
      "is given the file's path, and Run runs the script in the scene", "", "",
      "VeyraEditScript Rectangle1 [ScriptFile]", "", Picture::None}},
};
// clang-format on

inline constexpr Category kEditorCategory{"Veyra - Editor", kEditorActions};

}  // namespace catalogue::records
