// Fonts, brushes and the icon the dialogs share, created on first use.
#pragma once

#include <windows.h>

namespace dialogs {

struct ParameterGdi {
  HFONT normalFont;
  HFONT boldFont;
  HBRUSH helpBrush;
  HICON icon;  // null when the library has no icon 101
};
// Creates what does not exist yet.
const ParameterGdi& ParameterDialogGdi();

HBRUSH AboutBrush();   // solid black
HFONT EditorFont();    // Consolas 14 px at 96 pixels per inch, or Courier New

}  // namespace dialogs
