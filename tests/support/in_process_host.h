// The authoring host played inside the test or benchmark process, for the C++ end-to-end tests
// and the scene benchmarks: named rectangles whose windows interface access 7 answers, and
// pumping the thread's messages until a condition holds or for a while.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/calling_convention.h"
#include "platform/platform.h"

namespace test_host {

// A host Rectangle object of that name with a window of that client size.
platform::Window AddRectangle(const std::string& name, int width, int height);
void DestroyRectangles();

// Interface access as the host answers it: code 7 by the host's rectangle objects
// (rectangle_objects.h); other codes are not answered.
unsigned char VEYRA_STDCALL AnswerInterfaceAccess(std::int32_t code, char** buffer);

// Pumps messages, waiting on the browser's pipe, until `done` holds; false after the timeout.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(60));
// Pumps messages for that long.
void PumpFor(std::chrono::milliseconds span);

}  // namespace test_host
