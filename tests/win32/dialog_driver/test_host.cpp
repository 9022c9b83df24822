/*
 * Stands in for the host application: it loads the plug-in, resolves its exports into the single
 * TestHost, and hands it callbacks in the order init, actions, interface access. When a dialog
 * asks for a chooser, InterfaceAccess records the request and answers from the script stored
 * there. The host thread and the driver thread share that record and script, so both sides take
 * HostLock around them. HostSlots supplies the parameter blocks, which live on the process heap
 * because the plug-in may replace them.
 */
#include "test_host.h"

#include <cstring>

namespace {

void __stdcall AddAction(int, const char*, const char*, const unsigned char*, int, int) {}
void __stdcall SetVariable(const char*, const char*) {}

// Records what was offered before the answer overwrites it. Without replaceBlock the answer goes
// into the plug-in's own block, which must then be non-null and have room for 255 bytes.
unsigned char __stdcall InterfaceAccess(int code, char** buffer) {
  TestHost& host = Host();
  HostLock guard;
  host.chooserCalls.push_back({code, *buffer ? *buffer : "", *buffer ? GlobalSize(*buffer) : 0});
  const ChooserScript& script = host.chooser;
  if (!script.answer.empty()) {
    if (script.replaceBlock) {
      // The old block is gone after this, so the plug-in has to read the answer through the
      // pointer it passed in.
      GlobalFree(*buffer);
      *buffer = static_cast<char*>(GlobalAlloc(GPTR, 256));
    }
    // At most 255 bytes are written, so in a new zeroed block of 256 the last byte still ends the
    // text.
    std::strncpy(*buffer, script.answer.c_str(), 255);
  }
  return script.answers ? 1 : 0;
}

template <typename Fn>
bool Resolve(Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(GetProcAddress(Host().plugin, name));
  return fn != nullptr;
}

}  // namespace

TestHost& Host() {
  // The lock is initialised before the object can be seen by either thread. The object is not
  // deleted, so the lock remains usable until the process ends.
  static TestHost* host = [] {
    auto* made = new TestHost;
    InitializeCriticalSection(&made->lock);
    return made;
  }();
  return *host;
}

HostLock::HostLock() { EnterCriticalSection(&Host().lock); }
HostLock::~HostLock() { LeaveCriticalSection(&Host().lock); }

bool StartHost(const char* pluginPath, RECT r) {
  TestHost& host = Host();
  host.plugin = LoadLibraryA(pluginPath);
  if (host.plugin == nullptr) return false;
  // Stops at the first export that is missing, before any of them has been called.
  if (!Resolve(host.initPlugIn, "_nbInitPlugIn") || !Resolve(host.registerPlugIn, "_nbRegisterPlugIn") ||
      !Resolve(host.registerInterfaceAccess, "_nbRegisterInterfaceAccess") ||
      !Resolve(host.editAction, "_nbEditAction") || !Resolve(host.execAction, "_nbExecAction") ||
      !Resolve(host.about, "_nbAbout"))
    return false;
  // The host's main window: hidden, so that no window of this thread is active.
  host.mainWindow = CreateWindowExA(0, "Static", "Test host", WS_POPUP, r.left, r.top,
                                    r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  char* title = nullptr;
  char* publisher = nullptr;
  char* hint = nullptr;
  host.initPlugIn(host.mainWindow, &title, &publisher, &hint);
  host.registerPlugIn(reinterpret_cast<void*>(AddAction), 0, 0, reinterpret_cast<void*>(SetVariable));
  host.registerInterfaceAccess(reinterpret_cast<void*>(InterfaceAccess));
  return true;
}

char* HostSlots::Copy(const char* text) {
  // One byte more than the text, for its terminating NUL.
  char* block = static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, std::strlen(text) + 1));
  std::strcpy(block, text);
  return block;
}

HostSlots::HostSlots(std::initializer_list<const char*> texts) {
  int i = 0;
  for (const char* text : texts) {
    if (text != nullptr) slot[i] = Copy(text);
    // Advances for null entries too, so each text keeps its position. The list may hold at most 8
    // entries, the size of the array.
    ++i;
  }
}

HostSlots::~HostSlots() {
  // Frees the blocks present now, which may be the plug-in's instead of the ones made here; null
  // slots and pointers that fail the heap test are passed over.
  for (char* block : slot)
    if (OnProcessHeap(block)) HeapFree(GetProcessHeap(), 0, block);
}

bool OnProcessHeap(const char* block) {
  return block != nullptr && HeapValidate(GetProcessHeap(), 0, block);
}
