// Centring a window on a reference rectangle, dividing with truncation toward zero.
#pragma once

namespace dialogs {

struct ScreenRect {
  int left, top, right, bottom;
};
struct ScreenPoint {
  int x, y;
};

constexpr ScreenPoint CentredOrigin(const ScreenRect& reference, int width, int height) {
  return {reference.left + (reference.right - reference.left - width) / 2,
          reference.top + (reference.bottom - reference.top - height) / 2};
}

}  // namespace dialogs
