// The account Chromium runs as. Chromium keeps its sandbox only when it does not run as root,
// so a root process starts it as "nobody" when that account exists and can reach the user data
// folder; otherwise Chromium runs as this process's user.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace chromium {

struct BrowserAccount {
  uid_t uid;
  gid_t gid;
};

// The account to switch to for a browser whose user data folder is `userDataFolder`; nothing
// when this process is not root, when there is no "nobody", or when a folder above the user
// data folder keeps other users out.
std::optional<BrowserAccount> UnprivilegedAccount(const std::string& userDataFolder);

}  // namespace chromium
