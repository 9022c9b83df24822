// ActionIds by name, for code that calls actions itself (tests, benchmarks, tools).
#pragma once

namespace catalogue::ids {

inline constexpr int kCreate = 1;
inline constexpr int kDelete = 2;
inline constexpr int kCreateBox = 10;
inline constexpr int kCreateSphere = 11;
inline constexpr int kCreatePlane = 13;
inline constexpr int kSetPosition = 20;
inline constexpr int kSetRotation = 21;
inline constexpr int kRotate = 40;
inline constexpr int kGetPosition = 70;
inline constexpr int kExecute = 80;
inline constexpr int kEnablePhysics = 90;
inline constexpr int kAddPhysicsBody = 93;
inline constexpr int kCreateParticles = 120;

}  // namespace catalogue::ids
