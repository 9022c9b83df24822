// System services the core calls. Each build has one implementation:
// platform/win32 (the real Win32 calls) and platform/posix (the Linux stand-in).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A window handle as an integer (an HWND on Windows, a simulated window on Linux). 0 is none.
using Window = std::uintptr_t;

// --- Host-string heap: the process heap shared by host and plug-in ---------------------------
void* HeapAllocZeroed(std::size_t bytes);                   // nullptr on failure
void* HeapReAllocZeroed(void* block, std::size_t bytes);    // nullptr on failure, block kept
bool HeapValidateBlock(const void* block);                  // a live block of this heap
void HeapFreeBlock(void* block);

// --- Movable global blocks of the chooser requests (GPTR) -----------------------------------
void* GlobalAllocZeroed(std::size_t bytes);
void GlobalFreeBlock(void* block);

// --- Message boxes with one OK button ---------------------------------------------------------
enum class MessageIcon { Error, Warning, Information };
void ShowMessage(Window owner, const char* text, const char* title, MessageIcon icon);

// --- Message pump and time ---------------------------------------------------------------------
void PumpMessages();            // one round: dispatch every message that waits for this thread
void SleepMs(unsigned milliseconds);

// --- The thread's message queue -----------------------------------------------------------------
// Work for the message pump of the thread that adds it: run by PumpMessages or by the host's own
// message loop (on Windows any loop that dispatches, a modal one too), never from inside the
// call that adds it, so that completions reach their callers only from the pump.
using Task = std::function<void()>;
void PostTask(Task task);  // runs in the next round, after the tasks posted before it

// One-shot timers. A timer's id names it until it has run or is stopped; 0 is none, and
// stopping a timer that is not waiting does nothing.
using TimerId = std::uint32_t;
constexpr TimerId kNoTimer = 0;
TimerId StartTimer(unsigned milliseconds, Task onExpired);  // kNoTimer when the system has none left
void StopTimer(TimerId timer);

// A timer an object owns: restarted by each Start, stopped when the object goes.
class Timer {
 public:
  explicit Timer(Task onExpired) : onExpired_(std::move(onExpired)) {}
  ~Timer() { Stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void Start(std::chrono::milliseconds delay) {  // a delay of 0 or less expires in the next round
    Stop();
    const auto ms = static_cast<unsigned>(std::clamp<long long>(delay.count(), 0, UINT32_MAX));
    id_ = StartTimer(ms, [this] {
      id_ = kNoTimer;
      const Task task = onExpired_;  // the task may destroy this timer
      task();
    });
  }
  void Stop() {
    StopTimer(id_);
    id_ = kNoTimer;
  }
  bool running() const { return id_ != kNoTimer; }

 private:
  Task onExpired_;
  TimerId id_ = kNoTimer;
};

#ifndef _WIN32
// --- Linux only: the Chromium backend's needs, which the WebView2 backend does not have -------
// Windows has no user for these (the runtime brings its own pipes and names no window), so
// platform/win32 has none of them.

// Watching a file descriptor: `onReady` runs from the pump each round the descriptor is
// readable (or writable), until the watch is removed; a handler may remove its own watch.
using WatchId = int;
WatchId WatchReadable(int fd, Task onReady);
WatchId WatchWritable(int fd, Task onReady);
void StopWatching(WatchId watch);

// The name of the rectangle a host window stands for (veyra-host names them); empty for none.
std::string HostWindowName(Window window);

// Input to a host window, as the system delivers a user's keys and clicks (veyra-host sends it):
// the browser shown in the window takes it. On Windows the runtime's own windows get it.
struct WindowInput {
  enum Kind : unsigned char { KeyDown, KeyUp, ButtonDown, ButtonUp } kind;
  int keyCode;  // the key's Windows virtual-key code (KeyDown, KeyUp)
  int x, y;     // the left button's point in the window's client area (ButtonDown, ButtonUp)
};
using InputHandler = std::function<void(const WindowInput& input)>;
void SetWindowInputHandler(Window window, InputHandler handler);  // an empty handler removes it

// $TMPDIR, else /tmp: the first that this process can write in and whose path has at most
// `maxBytes`; empty for none.
std::string ShortTemporaryFolder(std::size_t maxBytes);
#endif

// --- Windows -----------------------------------------------------------------------------------
bool IsWindow(Window window);
bool GetClientSize(Window window, int* width, int* height);  // false when not a window
Window ActiveWindow();          // the calling thread's active window, or 0
bool RegisterCommonControls();  // the standard control classes; true on success

// --- Text -------------------------------------------------------------------------------------
// 8-bit text read in the system's ANSI code page (Windows-1252 in the Linux stand-in).
std::u16string AnsiToWide(std::string_view text);

// --- Files and folders -------------------------------------------------------------------------
char16_t PathSeparator();       // u'\\' on Windows, u'/' on Linux
// The user's temporary folder, whole however long, ending in PathSeparator(); empty for none.
std::u16string TempFolder();
// The user's local application data folder, ending in PathSeparator(); empty for none. Windows:
// as the shell names it; Linux: $XDG_CACHE_HOME when absolute, else $HOME/.cache, when it is a
// folder this user can write in.
std::u16string LocalDataFolder();
bool DriveRootExists(char upperLetter);       // 'A'..'Z'
std::u16string DriveRootFolder(char upperLetter);  // "C:\\" on Windows, the mapped folder on Linux
bool IsAbsolutePath(const std::u16string& path);    // a whole path, not one relative to a folder

// The path of the file that `path` names when letter case is set aside, as Windows names files:
// each component missing as written is taken as the entry of its folder equal to it ignoring
// case (the first in byte order). The path as given when it exists, or when a component is
// missing in any case. Linux only (Windows file systems ignore case themselves).
std::u16string PathIgnoringCase(const std::u16string& path);

using File = std::intptr_t;     // -1 is none
constexpr File kNoFile = -1;
// A file the author names, opened for reading (others may read it too) without ever
// blocking: only a regular file opens; a folder, a pipe or a device is kNoFile.
File OpenFileForReading(const std::u16string& path);
// Files the plug-in writes itself, below `folder` (the user's temporary folder, taken as the
// system names it): each component of `relative` is reached without following a link, and a
// link at any of them is refused ("." and ".." are refused too). Reading a file, creating a
// new file where nothing is yet, renaming one over another beside it (a link at `to` is
// replaced, never followed), removing one, creating the folders of a path, listing the
// regular files of a folder.
File OpenOwnFileForReading(const std::u16string& folder, const std::u16string& relative);
File CreateNewFile(const std::u16string& folder, const std::u16string& relative);
bool RenameOver(const std::u16string& folder, const std::u16string& from, const std::u16string& to);
void RemoveFile(const std::u16string& folder, const std::u16string& relative);
bool CreateOwnFolder(const std::u16string& folder, const std::u16string& relative);  // true when it is there
struct OwnFile {
  std::u16string name;
  std::uint64_t modified;  // a time that orders the files by their last write
};
std::vector<OwnFile> ListOwnFiles(const std::u16string& folder, const std::u16string& relative);
bool FileSize(File file, std::uint64_t* size);      // the whole size, however large
bool ReadFileBytes(File file, void* buffer, std::uint32_t bytes, std::uint32_t* read);
// Reads at `offset` from the file's start, whatever the file's position, so that reads made
// from several threads at once each get their own bytes. Fewer bytes than asked only at the
// file's end.
bool ReadFileBytesAt(File file, std::uint64_t offset, void* buffer, std::uint32_t bytes, std::uint32_t* read);
bool WriteFileBytes(File file, const void* data, std::uint32_t bytes);
void CloseFile(File file);

}  // namespace platform
