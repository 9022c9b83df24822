// Loads VeyraPlugin.nbp and checks what _nbInitPlugIn leaves in the host's slots:
// blocks of the process heap holding the texts, a reallocated block for a slot that held one,
// a new block for a foreign pointer, which itself stays untouched.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

using InitPlugIn = int(__stdcall*)(HWND, char**, char**, char**);
int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

bool OnProcessHeap(const char* block) { return block && HeapValidate(GetProcessHeap(), 0, block); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  HMODULE plugin = LoadLibraryA(argv[1]);
  Check(plugin != nullptr, "the plug-in loads");
  if (!plugin) return 1;
  auto init = reinterpret_cast<InitPlugIn>(GetProcAddress(plugin, "_nbInitPlugIn"));
  Check(init != nullptr, "_nbInitPlugIn is exported by that name");
  if (!init) return 1;

  char* title = nullptr;  // null slot: a new block of 13 bytes
  char* publisher = static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 2));
  static char foreign[8] = "keep";
  char* hint = foreign;  // not a heap block: replaced, never touched
  init(nullptr, &title, &publisher, &hint);

  Check(OnProcessHeap(title) && std::strcmp(title, "Veyra Plugin") == 0, "title is \"Veyra Plugin\" on the process heap");
  Check(OnProcessHeap(title) && HeapSize(GetProcessHeap(), 0, title) == 13, "title block holds 13 bytes");
  Check(OnProcessHeap(publisher) && std::strlen(publisher) > 0 &&
            HeapSize(GetProcessHeap(), 0, publisher) == std::strlen(publisher) + 1,
        "publisher block reallocated to its text");
  Check(std::strstr(publisher ? publisher : "", "Veyra") != nullptr, "publisher line names the Veyra project");
  Check(hint != foreign && OnProcessHeap(hint) &&
            std::strncmp(hint, "3D graphics and rendering with Three.js.", 40) == 0,
        "hint stored in a new block");
  Check(std::strcmp(foreign, "keep") == 0, "the foreign block is left alone");
  return failures == 0 ? 0 : 1;
}
