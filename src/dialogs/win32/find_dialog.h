// The editor's Find dialog.
#pragma once

#include <windows.h>

#include <string>

namespace dialogs {

struct SearchRequest {
  std::wstring text;       // at most 255 characters
  bool matchCase = false;  // letters of either case match unless set
};

// Shows the Find dialog over the editor with the request's text and Match case; on Find Next
// stores the box text and the check box into the request and returns true.
bool AskSearchText(HWND editor, SearchRequest& request);

}  // namespace dialogs
