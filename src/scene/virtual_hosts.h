// Host names under which the browser reaches the page and the local drives. They can never
// name real sites: the page host is under a reserved domain, the drive hosts are single labels.
#pragma once

#include <string>

namespace scene {

inline constexpr char kPageHost[] = "scene.veyra.example";
inline constexpr char kPageUrl[] = "https://scene.veyra.example/index.html";
inline constexpr char kDriveHostPrefix[] = "veyra-drive-";
inline constexpr char kShareHostPrefix[] = "veyra-share-";  // then the share's number

// The host of one drive: the prefix and the letter as given (PathToUrl lowers it first).
inline std::string DriveHost(char letter) { return std::string(kDriveHostPrefix) + letter; }

}  // namespace scene
