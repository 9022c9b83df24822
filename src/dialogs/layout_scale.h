// The dialogs' pixel layouts are drawn for a screen of 96 pixels per inch, where the dialog
// font is about 16 pixels a line. A screen of more pixels per inch gets a font as many times
// larger, so each length is scaled by the same factor, rounded to the nearest pixel.
#pragma once

namespace dialogs {

constexpr int kLayoutDpi = 96;

struct LayoutScale {
  int dpi = kLayoutDpi;  // of the screen; 0 or less counts as 96

  constexpr int operator()(int pixels) const {
    const int to = dpi > 0 ? dpi : kLayoutDpi;
    const long long product = static_cast<long long>(pixels) * to;
    return static_cast<int>((product + (product >= 0 ? kLayoutDpi / 2 : -kLayoutDpi / 2)) / kLayoutDpi);
  }
};

}  // namespace dialogs
