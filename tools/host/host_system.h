// What veyra-host needs from the system it runs on: the plug-in's heap for HostStrings, host
// windows, the thread's message loop, message boxes the plug-in showed, paths and time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostsys {

using Window = std::uintptr_t;

char* AllocHostString(const std::string& text);  // a zero-filled block of the shared heap
void FreeHostString(char* block);

void StartUp();                                  // once, before the plug-in is loaded
Window CreateRectangleWindow(const std::string& name, int width, int height);
void ShowPageConsole();                          // the plug-in prints its pages' console to stderr
void PumpMessages();                             // dispatch everything that waits
void WaitForMessages(int timeoutMs);             // block until something waits, or timeout
std::vector<std::string> TakeMessageBoxes();     // texts of the boxes shown since the last call
// A user's input to what a rectangle's window shows, as the system delivers it: a key by its
// virtual-key code, or a left click at a point of the client area; false when nothing there
// takes input.
bool SendKey(Window rectangle, bool down, int keyCode);
bool SendClick(Window rectangle, int x, int y);

// Texts of veyra-host are UTF-8: its arguments (on Windows read from the wide command line),
// [PubDir] and the paths of the files it opens itself.
std::vector<std::string> Arguments(int argc, char** argv);
std::string PublicationFolder(const std::string& scriptPath);  // [PubDir], with a trailing separator
std::string NativeFilePath(const std::string& path);           // a [PubDir] path as this system opens it
// UTF-8 text in the system's ANSI code page, as a host of the 8-bit functions holds it; false
// when one of its characters has no byte there.
bool ToAnsiCodePage(const std::string& utf8, std::string* ansi);
std::uint64_t NowMs();

// A fresh empty file for the browser side's page errors (page_errors.h), named in
// VEYRA_PAGE_ERRORS as that side opens it; its path as veyra-host opens it, or "" when no
// browser side of this system can write it.
std::string CreatePageErrorFile();

}  // namespace hostsys
