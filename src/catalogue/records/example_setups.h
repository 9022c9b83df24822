// Example setups that the notes of several categories share: objects an example acts on, and a
// pause that lets a movement show.
#pragma once

namespace catalogue::records {

inline constexpr char kBox[] = "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000";
inline constexpr char kBoxAndBall[] =
    "VeyraCreateBox Rectangle1 box1 1 1 1 ff0000\n"
    "VeyraCreateSphere Rectangle1 ball 0.5 00ff00\n"
    "VeyraSetPosition Rectangle1 ball 1.5 0 0";
inline constexpr char kPlayer[] = "VeyraCreateBox Rectangle1 player 1 1 1 3399ff";
inline constexpr char kSettle[] = "wait 500";

}  // namespace catalogue::records
