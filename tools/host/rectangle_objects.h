// The host's Rectangle objects as HostInterfaceAccess code 7, "window of a rectangle", answers
// for them: the name in the buffer is replaced by a fresh HostString holding the object's
// window as decimal text, or "0" for a name the host has no object of. Names match ignoring the
// case of the ASCII letters. The one stand-in of veyra-host and of the tests' hosts.
#pragma once

#include <cstdint>
#include <string>

namespace host_objects {

inline constexpr std::int32_t kWindowOfRectangle = 7;

void AddRectangleObject(const std::string& name, std::uintptr_t window);
// The object answers this text instead of its window (a host's odd answers).
void SetRectangleAnswer(const std::string& name, const std::string& text);
void ClearRectangleObjects();
std::uintptr_t RectangleWindow(const std::string& name);  // 0 for a name of no object

// Answers a code 7 request; false, touching nothing, for another code or a null buffer.
bool AnswerWindowQuery(std::int32_t code, char** buffer);

}  // namespace host_objects
