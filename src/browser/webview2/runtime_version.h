// Whether an installed runtime is new enough: its version is the last component of its
// folder, and the whole version (four numbers, compared in order) must reach the version we
// target.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace webview2 {

using Version = std::array<unsigned long, 4>;  // major, minor, build, patch

// The numbers of a version text "major.minor.build.patch", or nothing when it is not one.
std::optional<Version> ParseVersion(std::u16string_view version);

// The version text of a runtime folder: its last path component (a trailing separator ignored).
std::u16string_view FolderVersion(std::u16string_view folder);

// True when the runtime in `folder` has a version at least the targeted one.
bool ServesTargetVersion(std::u16string_view folder);

}  // namespace webview2
