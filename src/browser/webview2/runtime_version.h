// Whether an installed runtime is new enough: its version is the last component of its
// folder, and its build (the third number) must reach the build of the version we target.
#pragma once

#include <optional>
#include <string_view>

namespace webview2 {

// The build of a version text "major.minor.build.patch", or nothing when it is not one.
std::optional<unsigned long> VersionBuild(std::u16string_view version);

// The version text of a runtime folder: its last path component (a trailing separator ignored).
std::u16string_view FolderVersion(std::u16string_view folder);

// True when the runtime in `folder` has a build at least that of the targeted version.
bool ServesTargetVersion(std::u16string_view folder);

}  // namespace webview2
