/*
 * Writes whole seconds as seconds and anything else in milliseconds: 2000 gives "2 seconds", 1500
 * gives "1500 ms".
 */
#include "browser/chromium/duration_text.h"

namespace chromium {

std::string DurationText(std::chrono::milliseconds duration) {
  const long long ms = duration.count();
  if (ms % 1000 != 0) return std::to_string(ms) + " ms";
  return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

}  // namespace chromium
