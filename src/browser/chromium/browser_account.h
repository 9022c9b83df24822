// The account Chromium runs as. Chromium keeps its sandbox only when it does not run as root,
// so a root process starts it as "nobody" when that account exists and can reach the user data
// folder and run the program; otherwise Chromium runs as this process's user.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace chromium {

struct BrowserAccount {
  uid_t uid;
  gid_t gid;
};

// The account to switch to for the browser program `executable` with its user data folder;
// nothing when this process is not root, when there is no "nobody", when a folder above either
// keeps other users out, or when others may not run the program.
std::optional<BrowserAccount> UnprivilegedAccount(const std::string& executable, const std::string& userDataFolder);

}  // namespace chromium
