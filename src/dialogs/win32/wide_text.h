// The dialogs' UTF-8 texts in and out of the wide-character window functions.
#pragma once

#include <windows.h>

#include <string>

namespace dialogs {

std::wstring Wide(const std::string& utf8);  // invalid sequences become U+FFFD
std::string Utf8(const std::wstring& wide);  // unpaired surrogates become U+FFFD

std::wstring WindowTextW(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& utf8);

// The window's font: the one it was given, else the system font.
HFONT FontOf(HWND window);
// The size of a text in a font: one line, or wrapped into `wrapWidth` pixels when it is
// positive. Ampersands work as in labels.
SIZE MeasureText(HFONT font, const std::wstring& text, int wrapWidth = 0, UINT extraFormat = 0);

}  // namespace dialogs
