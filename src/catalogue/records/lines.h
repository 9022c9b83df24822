// Veyra - Lines, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"

namespace catalogue::ids {

inline constexpr int kCreateLine = 130;
inline constexpr int kUpdateLine = 131;
inline constexpr int kSetLineColor = 132;
inline constexpr int kRemoveLine = 133;

}  // namespace catalogue::ids

namespace catalogue::records {

inline constexpr char kLine[] = "VeyraCreateLine Rectangle1 line1 -2 0 0 2 1";

// clang-format off
inline constexpr ActionRecord kLinesActions[] = {
    {kCreateLine, "VeyraCreateLine", "Create line between points",
     "Create Line",
     "Create a line between two 3D points. Good for laser beams, trajectories, connections.",
     {Text("Line Name", "line1", "line"),
      Number("Start X", "0", "0"),
      Number("Start Y", "0", "0"),
      Number("Start Z", "0", "0"),
      Text("End X", "1", "1"),
      Number("End Y", "1", "1")},
     Calls("createLine", {kZero, Quoted("ffffff"), Bare("1")}),
     {"", "", "", "VeyraCreateLine Rectangle1 line1 -2 0 0 2 1", "", Picture::Drawn}},
    {kUpdateLine, "VeyraUpdateLine", "Update line endpoints",
     "Update Line",
     "Update line start and end points. Use for moving lasers or dynamic connections.",
     {Text("Line Name", "line1"),
      Number("Start X", "0", "0"),
      Number("Start Y", "0", "0"),
      Number("Start Z", "0", "0"),
      Number("End X", "1", "1"),
      Number("End Y", "1", "1")},
     Calls("updateLine", {kZero}),
     {"", "", kLine, "VeyraUpdateLine Rectangle1 line1 -2 1 0 2 -1", "", Picture::Drawn}},
    {kSetLineColor, "VeyraSetLineColor", "Set line color",
     "Set Line Color",
     "Change line color.",
     {Text("Line Name", "line1"),
      Text("Color (hex)", "ffffff", "ffffff")},
     Calls("setLineColor"),
     {"", "", kLine, "VeyraSetLineColor Rectangle1 line1 ff4444", "", Picture::Drawn}},
    {kRemoveLine, "VeyraRemoveLine", "Remove line",
     "Remove Line",
     "Remove a line from the scene.",
     {Text("Line Name", "line1")},
     Calls("removeLine"),
     {"", "", kLine, "VeyraRemoveLine Rectangle1 line1", "", Picture::None}},
};
// clang-format on

inline constexpr Category kLinesCategory{"Veyra - Lines", kLinesActions};

}  // namespace catalogue::records
