/*
 * Creates the dialogs' shared GDI objects on demand and keeps their handles in file-level
 * variables. Each accessor tests for a null handle and creates the object then, so a handle that
 * was cleared, or whose creation failed, is tried again on the next call. The handles stay owned
 * here: a caller that deleted one would leave a stale value for the next dialog.
 */
#include "dialogs/win32/gdi_resources.h"

#include "dialogs/dialogs.h"
#include "dialogs/resources/resource_ids.h"
#include "dialogs/win32/memory_template.h"

namespace dialogs {
namespace {

constexpr UINT kNonClientMetricsSize = 344;  // the size without iPaddedBorderWidth
constexpr COLORREF kHelpBoxColour = RGB(255, 253, 217);
constexpr COLORREF kAboutBackground = RGB(0, 0, 0);

ParameterGdi parameterGdi{};
HBRUSH aboutBrush = nullptr;
HFONT editorFont = nullptr;

void CreateDialogFonts() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = kNonClientMetricsSize;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &metrics, 0);
  parameterGdi.normalFont = CreateFontIndirectA(&metrics.lfMessageFont);
  // A copy of the message font with another weight, so bold and normal text share face and size.
  LOGFONTA bold = metrics.lfMessageFont;
  bold.lfWeight = FW_BOLD;
  parameterGdi.boldFont = CreateFontIndirectA(&bold);
}

// 14 pixels a character at 96 pixels per inch, as much larger as the screen has more.
HFONT CreateEditorFont(const char* face) {
  // The negative height asks for the character height, without the internal leading that a
  // positive one would include.
  return CreateFontA(-ScreenScale()(14), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     FIXED_PITCH | FF_MODERN, face);
}

template <typename Handle>
void DeleteAndClear(Handle& handle) {
  if (handle != nullptr) DeleteObject(handle);
  handle = nullptr;
}

}  // namespace

const ParameterGdi& ParameterDialogGdi() {
  // Both fonts are made together, so the normal one stands for the pair in this test.
  if (parameterGdi.normalFont == nullptr) CreateDialogFonts();
  if (parameterGdi.helpBrush == nullptr) parameterGdi.helpBrush = CreateSolidBrush(kHelpBoxColour);
  if (parameterGdi.icon == nullptr)
    parameterGdi.icon = LoadIconA(LibraryModule(), MAKEINTRESOURCEA(VEYRA_PLUGIN_ICON));
  return parameterGdi;
}

HBRUSH AboutBrush() {
  if (aboutBrush == nullptr) aboutBrush = CreateSolidBrush(kAboutBackground);
  return aboutBrush;
}

HFONT EditorFont() {
  if (editorFont == nullptr) editorFont = CreateEditorFont("Consolas");
  if (editorFont == nullptr) editorFont = CreateEditorFont("Courier New");
  return editorFont;
}


// Call it when no window uses these fonts and brushes any more. The icon is left alone because
// LoadIconA returns a shared one, which must not be destroyed.
void ReleaseDialogResources() {
  using dialogs::DeleteAndClear;
  DeleteAndClear(dialogs::parameterGdi.normalFont);
  DeleteAndClear(dialogs::parameterGdi.boldFont);
  DeleteAndClear(dialogs::parameterGdi.helpBrush);
  DeleteAndClear(dialogs::aboutBrush);
}

}  // namespace dialogs
