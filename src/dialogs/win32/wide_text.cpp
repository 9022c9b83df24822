/*
 * Converts text between the dialogs' UTF-8 strings and the wide window functions, and measures it
 * for layout. Wide and Utf8 copy through std::u16string because char16_t and wchar_t are distinct
 * types, though both are 16 bits wide on Windows.
 */
#include "dialogs/win32/wide_text.h"

#include "base/utf.h"

namespace dialogs {

std::wstring Wide(const std::string& utf8) {
  const std::u16string wide = base::Utf8ToWide(std::string_view(utf8));
  return std::wstring(wide.begin(), wide.end());
}

std::string Utf8(const std::wstring& wide) {
  return base::WideToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::wstring WindowTextW(HWND window) {
  // The extra element is for the terminator: a text of 5 characters gets 6 elements, and resizing
  // to the returned count leaves 5.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetWindowTextUtf8(HWND window, const std::string& utf8) {
  SetWindowTextW(window, Wide(utf8).c_str());
}

HFONT FontOf(HWND window) {
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

SIZE MeasureText(HFONT font, const std::wstring& text, int wrapWidth, UINT extraFormat) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT bounds{0, 0, wrapWidth, 0};
  // DT_CALCRECT fills bounds without drawing. A wrapWidth of 300 breaks lines and lets the height
  // grow, while 0 measures a single line.
  const UINT format = DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE) | extraFormat;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace dialogs
