// The baselines of the scene benchmarks, in the plug-in's own Chromium: bare DevTools
// evaluations on a scene's session, and pages opened through the browser door alone.
#pragma once

#include <string>

#include "platform/platform.h"

namespace bench {

// Runtime.evaluate of the expression on the scene's own DevTools session, by value; waits for
// the reply and gives the value as JSON text, or "" when it failed.
std::string EvaluateOnSession(const std::string& rectName, const std::string& expression);

// A page in a controller of the shared environment, with no scene slot: `folder` is served
// under the page host, and every page message is written into the variable `messageVar`.
struct BarePage;
BarePage* OpenBarePage(platform::Window window, const std::string& folder, const std::string& file,
                       const std::string& messageVar);
void RunInBarePage(BarePage* page, const std::string& script);
void CloseBarePage(BarePage* page);

}  // namespace bench
