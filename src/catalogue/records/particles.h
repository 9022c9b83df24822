// Veyra - Particles, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

// Describes the commands for a lasting particle system, a one-time explosion, and the removal of a
// system by name. The two that make particles send fixed extra arguments after the user's fields,
// so those values cannot be set from the command. Their notes state the limits on particle counts
// that the page code keeps.
inline constexpr int kCreateParticles = 120;
// The position comes before the count, so 0 0 0 60 ff4400 means 60 particles at the origin. The
// fixed arguments 5 and 1 match the speed and life given in the help text, so change them
// together. A count of 250000 stops at 100000, 0 or -5 makes none, and unreadable text takes 30,
// where kCreateParticles takes 50.
inline constexpr int kExplode = 121;
// Finds the system by the name it was created with, so the example works only while kSparks also
// uses particles1.
inline constexpr int kRemoveParticles = 122;

}  // namespace catalogue::ids

namespace catalogue::records {

// Setup for the removal example, and the same text as the example command in the kCreateParticles
// record. The values after the name are count 200, colour ffaa00, size 0.1 and spread 2, in the
// order of that record's fields.
inline constexpr char kSparks[] = "VeyraCreateParticles Rectangle1 particles1 200 ffaa00 0.1 2";

// clang-format off
inline constexpr ActionRecord kParticlesActions[] = {
    {kCreateParticles, "VeyraCreateParticles", "Create particle system",
     "Create Particles",
     "Create a particle system. Particles float upward with specified color, size, spread and "
     "lifetime.",
     {Text("Particle System Name", "particles1", "particles"),
      Number("Particle Count", "50", "50"),
      Text("Color (hex)", "ffaa00", "ffaa00", kNumber),
      Number("Particle Size", "0.1", "0.1"),
      Text("Spread Radius", "2", "2")},
     Calls("createParticles", {Bare("2")}),
     {"", "", "", "VeyraCreateParticles Rectangle1 particles1 200 ffaa00 0.1 2", kSettle, Picture::Drawn,
      {{"Particles have no lifetime, whatever the help text says: each keeps drifting up from "
        "where it started for as long as the system exists.",
        "tests/page/effects.test.mjs: particles of a continuous system keep drifting up: they "
        "have no end and start nowhere again"},
       {"A system holds at most 100 000 particles; a count of 0, a negative count or one too "
        "big to be a number makes none, and empty or unreadable text takes 50.",
        "tests/page/effects.test.mjs: counts: zero, negative and non-finite make none, huge "
        "ones stop at the maximum, only unreadable text takes the default"}}}},
    {kExplode, "VeyraExplode", "Create explosion effect",
     "Explode",
     "Create explosion at X,Y,Z. Particles burst outward and fade. Speed defaults to 5, Life to 1 "
     "second. Auto-removes.",
     {Text("Explosion Name", "explosion1", "explosion"),
      Number("X Position", "0", "0"),
      Number("Y Position", "0", "0"),
      Number("Z Position", "0", "0"),
      Text("Particle Count", "30", "30"),
      Text("Color (hex)", "ff4400", "ff4400")},
     Calls("explode", {Bare("5"), Bare("1")}),
     {"", "", "", "VeyraExplode Rectangle1 explosion1 0 0 0 60 ff4400", "wait 200", Picture::Drawn,
      {{"An explosion holds at most 100 000 particles; a count of 0, a negative count or one "
        "too big to be a number makes none, and empty or unreadable text takes 30.",
        "tests/page/effects.test.mjs: counts: zero, negative and non-finite make none, huge "
        "ones stop at the maximum, only unreadable text takes the default"}}}},
    {kRemoveParticles, "VeyraRemoveParticles", "Remove particle system",
     "Remove Particles",
     "Remove a particle system from the scene.",
     {Text("Particle System Name", "particles1")},
     Calls("removeParticles"),
     {"", "", kSparks, "VeyraRemoveParticles Rectangle1 particles1", "", Picture::None}},
};
// clang-format on

inline constexpr Category kParticlesCategory{"Veyra - Particles", kParticlesActions};

}  // namespace catalogue::records
