// veyra-host on Linux: the system is veyra-sys, shared with the plug-in.
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "host_system.h"
#include "platform/posix/sim.h"

namespace hostsys {

namespace {
// Index of the first message record not yet handed out. It lives between calls and relies on the
// log only growing.
std::size_t boxesSeen = 0;
}

char* AllocHostString(const std::string& text) {
  // The extra byte stays zero and ends the string, since only the text itself is copied in.
  char* block = static_cast<char*>(platform::HeapAllocZeroed(text.size() + 1));
  if (block) std::memcpy(block, text.data(), text.size());
  return block;
}

void FreeHostString(char* block) {
  if (block) platform::HeapFreeBlock(block);
}

void StartUp() {}

Window CreateRectangleWindow(const std::string& name, int width, int height) {
  Window window = platform::sim::CreateHostWindow(width, height);
  platform::sim::SetHostWindowName(window, name);
  return window;
}

void ShowPageConsole() { setenv("VEYRA_CONSOLE", "1", 1); }

void PumpMessages() { platform::PumpMessages(); }

bool SendKey(Window rectangle, bool down, int keyCode) {
  using Kind = platform::WindowInput::Kind;
  return platform::sim::SendWindowInput(rectangle, {down ? Kind::KeyDown : Kind::KeyUp, keyCode, 0, 0});
}

bool SendClick(Window rectangle, int x, int y) {
  using Kind = platform::WindowInput::Kind;
  // The release is sent only if the press was taken.
  return platform::sim::SendWindowInput(rectangle, {Kind::ButtonDown, 0, x, y}) &&
         platform::sim::SendWindowInput(rectangle, {Kind::ButtonUp, 0, x, y});
}

void WaitForMessages(int timeoutMs) { platform::sim::WaitForMessages(timeoutMs); }

std::vector<std::string> TakeMessageBoxes() {
  std::vector<std::string> texts;
  std::vector<platform::sim::MessageRecord> log = platform::sim::MessageLog();
  // With three records and one already seen, this returns the last two and leaves the index at 3,
  // so the next call returns nothing new.
  for (; boxesSeen < log.size(); ++boxesSeen) texts.push_back(log[boxesSeen].text);
  return texts;
}

// The script's folder in drive form: C: is mapped to "/", so /a/b/ is C:/a/b/.
std::string PublicationFolder(const std::string& scriptPath) {
  char resolved[PATH_MAX];
  // When realpath fails, for instance because the script does not exist, the path is used as
  // given.
  std::string full = realpath(scriptPath.c_str(), resolved) ? resolved : scriptPath;
  // "/a/b/run.txt" gives "/a/b/". Without a slash, npos + 1 wraps to 0, the folder is empty, and
  // the result becomes "C:/".
  std::string folder = full.substr(0, full.rfind('/') + 1);
  return "C:" + (folder.empty() ? std::string("/") : folder);
}

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

std::string NativeFilePath(const std::string& path) { return platform::sim::NativePath(path); }

bool ToAnsiCodePage(const std::string& utf8, std::string* ansi) { return platform::sim::Utf8ToAnsi(utf8, ansi); }

std::uint64_t NowMs() {
  using namespace std::chrono;
  // The steady clock does not follow changes to the system time, so only differences between two
  // values mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string CreatePageErrorFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder && *folder ? folder : "/tmp") + "/veyra-host-page-errors-XXXXXX";
  // mkstemp writes the chosen characters over the X's in place, so from here on the path holds the
  // real name.
  const int fd = mkstemp(path.data());
  if (fd < 0) return "";
  close(fd);
  // Set only once the file exists; a failure above leaves the variable as it was.
  setenv("VEYRA_PAGE_ERRORS", path.c_str(), 1);
  return path;
}

}  // namespace hostsys
