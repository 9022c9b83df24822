// File names looked up as Windows looks them up: without regard to letter case. A component
// that exists as written is taken as it is; only a missing one is looked for in its folder.
#include <dirent.h>
#include <locale.h>
#include <sys/stat.h>

#include <cwctype>
#include <string>

#include "base/utf.h"
#include "platform/platform.h"

namespace {

// The name with each UTF-16 unit lowered as Unicode lowers it (the C.UTF-8 locale's table);
// ASCII alone when the system has no such locale.
std::u16string Folded(const std::string& name) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u16string text = base::Utf8ToWide(name);
  for (char16_t& unit : text) {
    if (utf8) {
      unit = static_cast<char16_t>(towlower_l(unit, utf8));
    } else if (unit >= u'A' && unit <= u'Z') {
      unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
  }
  return text;
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` equal to `name` ignoring case, the first in byte order; empty for none.
std::string EntryIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
  if (!directory) return {};
  const std::u16string wanted = Folded(name);
  std::string found;
  while (const dirent* entry = readdir(directory)) {
    const std::string candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if ((found.empty() || candidate < found) && Folded(candidate) == wanted) found = candidate;
  }
  closedir(directory);
  return found;
}

}  // namespace

namespace platform {

std::u16string PathIgnoringCase(const std::u16string& path) {
  const std::string given = base::WideToUtf8(path);
  if (given.empty() || Exists(given)) return path;
  std::string resolved;
  std::size_t at = 0;
  if (given[0] == '/') {
    resolved = "/";
    at = 1;
  }
  while (at <= given.size()) {
    const std::size_t end = std::min(given.find('/', at), given.size());
    const std::string component = given.substr(at, end - at);
    if (!component.empty()) {
      const std::string folder = resolved;
      const std::string exact = folder + component;
      const std::string other = Exists(exact) ? std::string() : EntryIgnoringCase(folder, component);
      if (!Exists(exact) && other.empty()) return path;  // missing in any case: as given
      resolved = folder + (other.empty() ? component : other);
    }
    if (end < given.size()) resolved += '/';
    at = end + 1;
  }
  return base::Utf8ToWide(resolved);
}

}  // namespace platform
