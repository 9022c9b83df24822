// The Linux stand-in for what the Windows system gives a host and a plug-in for free:
// host windows, drive letters, a thread message queue, and a record of message boxes.
// Shared by the plug-in and veyra-host through the veyra-sys library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::sim {

// --- Host windows ------------------------------------------------------------------------------
Window CreateHostWindow(int clientWidth, int clientHeight);
void DestroyHostWindow(Window window);
void SetHostWindowName(Window window, const std::string& name);  // the rectangle it stands for
// (platform::HostWindowName reads it.)
// Posts the input to the handler of the window (platform::SetWindowInputHandler) as a task of
// the message queue, as the system posts a user's input; false when the window has none.
bool SendWindowInput(Window window, const WindowInput& input);

// --- Drive letters: C: is "/" until set otherwise ---------------------------------------------
void SetDriveFolder(char upperLetter, const std::string& folder);  // empty folder removes it
std::string NativePath(const std::string& path);  // "C:/x" or "C:\\x" -> mapped folder + "x"

// --- The ANSI code page (Windows-1252) --------------------------------------------------------
// UTF-8 text in that code page; false when it is no UTF-8 or a character has no byte there.
bool Utf8ToAnsi(std::string_view utf8, std::string* ansi);

// --- Temporary folder (default: $TMPDIR or /tmp) -----------------------------------------------
void SetTempFolder(const std::u16string& folder);  // empty restores the default

// --- Message boxes shown so far ----------------------------------------------------------------
struct MessageRecord {
  Window owner;
  std::string text;
  std::string title;
  MessageIcon icon;
};
std::vector<MessageRecord> MessageLog();
void ClearMessageLog();

// --- The thread's message queue (platform.h posts its tasks, timers and watches) -------------
bool WaitForMessages(int timeoutMs);  // true when something waits to be dispatched

}  // namespace platform::sim
