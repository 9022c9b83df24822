// The driver's side of the host contract: the loaded plug-in, its exports, the host's
// callbacks with a scripted chooser, and parameter slots on the process heap.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ChooserCall {
  int code;
  std::string offered;
  SIZE_T blockSize;  // GlobalSize of the block the plug-in passed
};

struct ChooserScript {
  bool answers = true;        // the boolean result
  std::string answer;         // written into the block when not empty
  bool replaceBlock = false;  // answer in a new GPTR block instead of in place
};

struct TestHost {
  HMODULE plugin = nullptr;
  HWND mainWindow = nullptr;
  int (__stdcall* initPlugIn)(HWND, char**, char**, char**) = nullptr;
  void (__stdcall* registerPlugIn)(void*, int, int, void*) = nullptr;
  void (__stdcall* registerInterfaceAccess)(void*) = nullptr;
  unsigned char (__stdcall* editAction)(int, char**) = nullptr;
  unsigned char (__stdcall* execAction)(int, char**) = nullptr;
  int (__stdcall* about)() = nullptr;

  CRITICAL_SECTION lock;  // guards the two below: the chooser runs on the host thread
  std::vector<ChooserCall> chooserCalls;
  ChooserScript chooser;
};

TestHost& Host();

// Holds the host's lock for a scope.
class HostLock {
 public:
  HostLock();
  ~HostLock();
  HostLock(const HostLock&) = delete;
  HostLock& operator=(const HostLock&) = delete;
};
// Loads the plug-in and runs init and the two registrations; false when something is missing.
bool StartHost(const char* pluginPath, RECT mainWindowRect);

// Seven or more slots on the process heap; null entries stay null.
struct HostSlots {
  char* slot[8] = {};
  explicit HostSlots(std::initializer_list<const char*> texts);
  ~HostSlots();
  static char* Copy(const char* text);
};
bool OnProcessHeap(const char* block);
