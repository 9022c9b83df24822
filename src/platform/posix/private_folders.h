// Folders of the user on Linux: which temporary base folders can be used, and a folder below
// one of them that only this user can reach.
#pragma once

#include <string>
#include <vector>

namespace platform::posix {

// An absolute path to an existing folder this process can write in, of at most `maxBytes`.
bool IsUsableFolder(const std::string& path, std::size_t maxBytes);

// The temporary base folders in the order to try: $TMPDIR when set, then /tmp.
std::vector<std::string> TemporaryBaseFolders();

// A folder only this user can reach, a real folder (not a link) owned by the user with no
// access for group or others.
bool IsPrivateFolder(const std::string& path);

// `base`/`name` made private to the user (mode 0700; an existing one must already be private,
// a link there is refused), or else a fresh folder `base`/`name`-XXXXXX. Empty when neither works.
std::string PrivateFolderIn(const std::string& base, const std::string& name);

}  // namespace platform::posix
