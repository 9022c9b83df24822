/*
 * Turns host text into UTF-16 or UTF-8, judging each text whole: one malformed sequence sends
 * everything through the ANSI code page.
 */
#include "scene/host_text.h"

#include "base/utf.h"
#include "platform/platform.h"

namespace scene {

std::u16string HostTextToWide(std::string_view text) {
  return base::IsValidUtf8(text) ? base::Utf8ToWide(text) : platform::AnsiToWide(text);
}

std::string HostTextToUtf8(std::string_view text) {
  return base::IsValidUtf8(text) ? std::string(text) : base::WideToUtf8(platform::AnsiToWide(text));
}

}  // namespace scene
