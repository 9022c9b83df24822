// The browser processes this process started, read from /proc: for killing one of them in a
// test and for the memory and processor time they use in a benchmark.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test_host {

// The Chromium processes this process started itself: the browsers.
std::vector<pid_t> BrowserProcesses();
// Every Chromium process below this one (browser, zygotes, GPU, utility, renderers).
std::vector<pid_t> BrowserProcessTree();
// Those of them that render pages.
std::vector<pid_t> RendererProcesses();
// What a Chromium process is: "browser", or its --type ("renderer", "gpu-process", "utility",
// "zygote").
std::string ProcessKind(pid_t pid);

// The memory of one process, in KiB, -1 where it could not be read: its proportional set size,
// and the part of it that the process allocated (anonymous and shared memory, its share of what
// it shares with its own kin). The rest, the program's and libraries' file pages, is shared with
// every other Chromium on the machine, so that its share changes as they come and go.
struct ProcessMemory {
  long proportional = -1;
  long allocated = -1;
};
ProcessMemory MemoryOf(pid_t pid);
// Proportional set size of the processes together, in KiB (-1 when none could be read).
long ProportionalSetKib(const std::vector<pid_t>& processes);
// Processor time the processes have used so far, user and system, in clock ticks.
long long ProcessorTicks(const std::vector<pid_t>& processes);

}  // namespace test_host
