// Veyra - Advanced, in registration order: each action's id, then its record.
#pragma once

#include "catalogue/record.h"
#include "catalogue/records/example_setups.h"

namespace catalogue::ids {

inline constexpr int kExecute = 80;
inline constexpr int kLoadHTML = 81;
inline constexpr int kLoadScript = 82;

}  // namespace catalogue::ids

namespace catalogue::records {

// clang-format off
inline constexpr ActionRecord kAdvancedActions[] = {
    {kExecute, "VeyraExecute", "Execute JavaScript",
     "Execute JavaScript",
     "Execute custom JavaScript code. Full access to Three.js API.",
     {Code("JavaScript Code", ""),
      Result("Result Variable", "[Result]")},
     RunsCode(),
     {"the script's value: a text as it stands, a number, true or false as written, "
      "an object or array as JSON, null when it has none", "", kBox,
      "VeyraExecute Rectangle1 \"objects['box1'].position.y = 1; 'moved'\" [Result]", "", Picture::Drawn}},
    {kLoadHTML, "VeyraLoadHTML", "Load custom HTML scene",
     "Load HTML",
     "Load complete HTML file with custom Three.js scene.",
     {ForOperation("HTML File Path", "[PubDir]scene.html", FileKind::Html)},
     Operates(Operation::LoadHtml),
     {"", "whatever the loaded page posts with chrome.webview.postMessage", "",
      "VeyraLoadHTML Rectangle1 \"[PubDir]models/custom.html\"", "", Picture::None,
      {{"The file replaces the scene page: what the page had (objects, physics) is gone, and "
        "the other actions do nothing unless the file defines the functions they call. "
        "Messages the file posts with `window.chrome.webview.postMessage` reach the scene's "
        "message variable.",
        "tests/e2e/actions/advanced.vhs: waitfor [SceneMsg] custom:ready"}}}},
    {kLoadScript, "VeyraLoadScript", "Load and run JS file",
     "Load Script",
     "Load and execute external JavaScript file.",
     {ForOperation("Script File Path", "[PubDir]scene.js", FileKind::Script)},
     Operates(Operation::LoadScript),
     {"", "", "", "VeyraLoadScript Rectangle1 \"[PubDir]models/setup.js\"", kSettle, Picture::Drawn}},
};
// clang-format on

inline constexpr Category kAdvancedCategory{"Veyra - Advanced", kAdvancedActions};

}  // namespace catalogue::records
