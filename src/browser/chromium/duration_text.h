// A limit as the author reads it.
#pragma once

#include <chrono>
#include <string>

namespace chromium {

// "8 seconds", "1 second", "250 ms".
std::string DurationText(std::chrono::milliseconds duration);

}  // namespace chromium
