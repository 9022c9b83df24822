// The remarks of the reference name the tests that show them; these functions find the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace reference {

// Why `check` ("tests/page/<file>.test.mjs: <test name>" or "tests/e2e/<...>.vhs: <line>")
// names nothing under `sourceDir`; nothing when the test or the script line is there.
std::optional<std::string> CheckProblem(const std::string& sourceDir, const char* check);

// One line per remark of any action whose check names nothing, with the action's name.
std::vector<std::string> MissingChecks(const std::string& sourceDir);

}  // namespace reference
