// The texts _nbInitPlugIn hands to the host.
#pragma once

inline constexpr char kPluginTitle[] = "Veyra Plugin";
inline constexpr char kPluginPublisher[] = "Published by the Veyra project";
inline constexpr char kPluginHint[] =
    "3D graphics and rendering with Three.js. Create scenes, objects, animations, load models, "
    "camera controls, and more.";
