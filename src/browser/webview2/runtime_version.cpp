/*
 * Reads a version out of a runtime's folder name and compares it with the targeted one. Parsing is
 * strict: a text that is not exactly four dotted numbers gives nothing, and such a folder never
 * serves.
 */
#include "browser/webview2/runtime_version.h"

#include "browser/webview2/environment_options.h"

namespace webview2 {

std::optional<Version> ParseVersion(std::u16string_view version) {
  Version numbers{};
  std::size_t count = 0;
  bool inNumber = false;
  for (char16_t c : version) {
    if (c >= u'0' && c <= u'9') {
      if (count == numbers.size()) return std::nullopt;
      const unsigned long digit = static_cast<unsigned long>(c - u'0');
      // Checks before multiplying that the result fits 32 bits: after 429496729 a 5 is accepted,
      // giving 4294967295, and a 6 is refused.
      if (numbers[count] > (0xFFFFFFFFul - digit) / 10) return std::nullopt;
      numbers[count] = numbers[count] * 10 + digit;
      inNumber = true;
    } else if (c == u'.' && inNumber) {
      ++count;
      inNumber = false;
    } else {
      return std::nullopt;
    }
  }
  // Refuses a trailing dot, an empty text and too few numbers: "1.2.3" ends with count at 2, not
  // 3.
  if (!inNumber || count != numbers.size() - 1) return std::nullopt;
  return numbers;
}

std::u16string_view FolderVersion(std::u16string_view folder) {
  while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.remove_suffix(1);
  const auto separator = folder.find_last_of(u"\\/");
  return separator == std::u16string_view::npos ? folder : folder.substr(separator + 1);
}

bool ServesTargetVersion(std::u16string_view folder) {
  const std::optional<Version> installed = ParseVersion(FolderVersion(folder));
  const std::optional<Version> wanted = ParseVersion(kTargetCompatibleBrowserVersion);
  return installed && wanted && *installed >= *wanted;
}

}  // namespace webview2
