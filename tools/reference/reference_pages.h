// The action reference as Markdown pages, built from the catalogue, the command rows and the
// notes table, and the veyra-host scripts that run its examples and render its pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace reference {

using Files = std::map<std::string, std::string>;  // file name to its text

// Every way the notes disagree with the rest (an action without notes, a result text for an
// action without a result variable or the other way round, an example that runs another
// action); empty when they agree.
std::vector<std::string> TableProblems();

// README.md and one page per category.
Files Pages();

// The script every example loads first (tools/reference/, copied beside the examples).
inline constexpr char kFixedTimeScript[] = "fixed_time.js";

// <ActionName>.vhs running every action's example; those with a picture save it as
// [PubDir]<ActionName>.png.
Files ExampleScripts();

// <ActionName>.without.vhs for every drawing example: the same script without the example's
// action (and without its waits for the action's messages), saving <ActionName>.without.png, the
// picture the action's own must differ from.
inline constexpr char kWithoutTheAction[] = ".without";
Files ScriptsWithoutTheAction();

// The picture file names the pages link, relative to the reference folder (images/<Name>.png).
std::vector<std::string> LinkedPictures();

}  // namespace reference
