// The pages' errors as the browser side reports them: the Chromium backend (in the Linux
// plug-in, or in the relay that plays WebView2 under Wine) appends each exception of a scene's
// page to the file named in VEYRA_PAGE_ERRORS, one line each. A real WebView2 runtime reports
// none.
#pragma once

#include <string>
#include <vector>

struct PageError {
  std::string scene;  // the rectangle's name
  std::string text;   // "script threw: ..." or "uncaught exception: ..."
};

// Creates the file and names it for the browser side; before the plug-in is loaded.
void StartPageErrorLog();
// The errors appended since the last call.
std::vector<PageError> TakePageErrors();
void EndPageErrorLog();  // removes the file

// One line of the file without its line end: the scene, a tab, the text with \\ and \n escaped.
PageError ParsePageErrorRecord(const std::string& record);
