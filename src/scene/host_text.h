// Texts the host hands over, file names above all. A host of the Unicode era sends UTF-8; a
// host of the 8-bit functions sends text of the system's ANSI code page. A text that is valid
// UTF-8 is read as UTF-8 (ASCII is both), any other in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace scene {

std::u16string HostTextToWide(std::string_view text);
std::string HostTextToUtf8(std::string_view text);

}  // namespace scene
