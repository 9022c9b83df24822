// Running host actions from the fault tests: a parameter array built from texts, and the
// Chromium processes and pages this test process started.
#pragma once

#include <sys/types.h>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Runs the action through the dispatcher with slot 0 first; nullopt is a null slot, slots not
// given are null.
void Act(int actionId, std::initializer_list<std::optional<std::string>> slots);

// The Chromium browser processes that are children of this process.
std::vector<pid_t> ChildBrowserProcesses();

// The targets the shared browser holds, asked of it: how many of each type ("page",
// "browser_ui", ...); none when it did not say.
std::map<std::string, int> TargetsByType();

// Resident memory of this process, in KiB.
long ResidentKib();

}  // namespace e2e
