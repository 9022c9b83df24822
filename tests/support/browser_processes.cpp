/*
 * Answers each query from a fresh reading of /proc and picks processes by name prefix, parent
 * links and command line. The tree query filters one snapshot, the renderer query narrows that
 * tree by process kind, and the two totals work on a pid list the caller gathered earlier. Nothing
 * is kept between calls, so a listed process may have exited by the time its files are read; the
 * totals then leave it out.
 */
#include "browser_processes.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <iterator>
#include <string>

namespace test_host {
namespace {

struct ProcessEntry {
  pid_t parent = 0;
  std::string name;
  // Index 1 is the parent pid, 11 and 12 the processor times. AllProcesses drops entries with
  // fewer than 13 fields, so these indexes exist for each process in its map.
  std::vector<std::string> statFields;  // the fields after the name, state first
};

std::map<pid_t, ProcessEntry> AllProcesses() {
  std::map<pid_t, ProcessEntry> processes;
  DIR* proc = opendir("/proc");
  if (!proc) return processes;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    // atoi gives 0 for names such as "self" or "meminfo", so only the numbered directories pass.
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    // A process can exit between the directory listing and this read; it is then skipped.
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...: the name may hold blanks, so the fields start after the last ')'.
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 > line.size()) continue;
    ProcessEntry process;
    process.name = line.substr(open + 1, close - open - 1);
    std::istringstream fields(line.substr(close + 2));
    for (std::string field; fields >> field;) process.statFields.push_back(field);
    if (process.statFields.size() < 13) continue;
    process.parent = static_cast<pid_t>(std::atoi(process.statFields[1].c_str()));
    processes[pid] = std::move(process);
  }
  closedir(proc);
  return processes;
}

bool IsBelow(const std::map<pid_t, ProcessEntry>& processes, pid_t pid, pid_t ancestor) {
  // Climbs at most 16 parents, so the walk ends whatever the links look like. The comparison comes
  // after the step up, so a process is not below itself.
  for (int depth = 0; depth < 16 && pid > 1; ++depth) {
    auto found = processes.find(pid);
    if (found == processes.end()) return false;
    pid = found->second.parent;
    if (pid == ancestor) return true;
  }
  return false;
}

}  // namespace

std::string ProcessKind(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  const std::string cmdline((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Chromium rewrites the command line of most processes into one text, the arguments separated
  // by blanks; the others keep theirs, separated by NULs.
  const std::size_t type = cmdline.find("--type=");
  if (type == std::string::npos) return "browser";
  const std::size_t start = type + 7;
  // The length 2 keeps the NUL in the separator set; without it the string would end at the blank.
  // With no separator after the type, the count is huge and substr takes the rest.
  return cmdline.substr(start, cmdline.find_first_of(std::string(" \0", 2), start) - start);
}

std::vector<pid_t> BrowserProcesses() {
  std::vector<pid_t> browsers;
  for (const auto& [pid, process] : AllProcesses()) {
    if (process.name.rfind("chrom", 0) == 0 && process.parent == getpid()) browsers.push_back(pid);
  }
  return browsers;
}

std::vector<pid_t> BrowserProcessTree() {
  const std::map<pid_t, ProcessEntry> processes = AllProcesses();
  std::vector<pid_t> tree;
  for (const auto& [pid, process] : processes) {
    if (process.name.rfind("chrom", 0) == 0 && IsBelow(processes, pid, getpid())) tree.push_back(pid);
  }
  return tree;
}

std::vector<pid_t> RendererProcesses() {
  std::vector<pid_t> renderers;
  for (pid_t pid : BrowserProcessTree()) {
    if (ProcessKind(pid) == "renderer") renderers.push_back(pid);
  }
  return renderers;
}

ProcessMemory MemoryOf(pid_t pid) {
  ProcessMemory memory;
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string field = line.substr(0, colon);
    const long kib = std::atol(line.c_str() + colon + 1);
    if (field == "Pss") memory.proportional = kib;
    // The field starts at -1 for "not read", which max lifts to 0 before the first addition: 300
    // and then 20 give 300 and 320, not 299 and 319.
    if (field == "Pss_Anon" || field == "Pss_Shmem") memory.allocated = std::max(0L, memory.allocated) + kib;
  }
  return memory;
}

long ProportionalSetKib(const std::vector<pid_t>& processes) {
  long total = -1;
  for (pid_t pid : processes) {
    const long kib = MemoryOf(pid).proportional;
    if (kib >= 0) total = std::max(0L, total) + kib;
  }
  return total;
}

long long ProcessorTicks(const std::vector<pid_t>& processes) {
  const std::map<pid_t, ProcessEntry> all = AllProcesses();
  long long ticks = 0;
  for (pid_t pid : processes) {
    auto found = all.find(pid);
    if (found == all.end()) continue;
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    ticks += std::atoll(found->second.statFields[11].c_str()) + std::atoll(found->second.statFields[12].c_str());
  }
  return ticks;
}

}  // namespace test_host
