// The stand-in system's ANSI code page: Windows-1252, the code page of a Western European
// Windows. Bytes below 0x80 and from 0xA0 are their own code points; 0x80..0x9F come from the
// table (its five unassigned bytes map to the C1 controls of the same value, as Windows does).
#include <cstdint>
#include <string>
#include <string_view>

#include "base/utf.h"
#include "platform/posix/sim.h"

namespace {

constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CodePointOf(unsigned char byte) {
  return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte);
}

}  // namespace

namespace platform {

std::u16string AnsiToWide(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (unsigned char byte : text) wide += CodePointOf(byte);
  return wide;
}

namespace sim {

bool Utf8ToAnsi(std::string_view utf8, std::string* ansi) {
  if (!base::IsValidUtf8(utf8)) return false;
  std::string out;
  for (char16_t unit : base::Utf8ToWide(utf8)) {
    int byte = 0;
    while (byte < 256 && CodePointOf(static_cast<unsigned char>(byte)) != unit) ++byte;
    if (byte == 256) return false;
    out += static_cast<char>(byte);
  }
  *ansi = std::move(out);
  return true;
}

}  // namespace sim
}  // namespace platform
