// The system's ANSI code page, as the 8-bit functions of Windows read text.
#include <windows.h>

#include <climits>

#include "platform/platform.h"

namespace platform {

std::u16string AnsiToWide(std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(wide.data()), units);
  return wide;
}

}  // namespace platform
