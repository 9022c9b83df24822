// The action parameter dialog: the rows of the portable model as child windows, the
// owner-drawn help box, the choosers and the OK write-back.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "dialogs/dialogs.h"
#include "dialogs/file_filters.h"
#include "dialogs/parameter_model.h"
#include "dialogs/win32/file_dialogs.h"
#include "dialogs/win32/gdi_resources.h"
#include "dialogs/win32/memory_template.h"
#include "dialogs/win32/wide_text.h"

namespace dialogs {
namespace {

// Lives on the stack of ShowParameterDialog and reaches the dialog procedure through the
// WM_INITDIALOG parameter. The slots belong to the caller and are handed to StoreParameterTexts
// only on OK.
struct EditRequest {
  int actionId;
  char** slots;
};

// The one open parameter dialog (it is modal).
EditRequest* openRequest = nullptr;
// Filled anew by each Initialise. The button handlers read its field count and file kinds to tell
// which control ids are valid.
ParameterRows openRows;
// Measured once per opening, so that painting the help box uses the same scale as the layout.
LayoutScale openScale;

// Room for a browsed path as long as a dialog text may be: 1023 characters.
constexpr DWORD kBrowsedPathChars = 1024;
constexpr DWORD kTextBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

struct WindowClass {
  const wchar_t* name;
  DWORD exStyle;
  DWORD style;
};

// Maps a control kind of the portable model to a window class and styles. SS_OWNERDRAW on the help
// box is what makes the system send WM_DRAWITEM to the dialog.
WindowClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Footer: return {L"Static", 0, WS_CHILD | WS_VISIBLE | SS_LEFT};
    case ControlKind::TextBox: return {L"Edit", WS_EX_CLIENTEDGE, kTextBoxStyle};
    case ControlKind::Button: return {L"Button", 0, kButtonStyle};
    case ControlKind::DefaultButton:
      return {L"Button", 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON};
    case ControlKind::HelpBox: return {L"Static", 0, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW};
    case ControlKind::Icon: return {L"Static", 0, WS_CHILD | WS_VISIBLE | SS_ICON};
  }
  return {L"Static", 0, WS_CHILD | WS_VISIBLE};
}

// Needs openRequest, which is why Initialise sets that before anything else.
std::wstring HelpText() { return Wide(catalogue::HelpTextOf(openRequest->actionId)); }

void CreateRowControls(HWND dialog, const ParameterGdi& gdi) {
  for (const DialogControl& control : openRows.controls) {
    const WindowClass cls = ClassOf(control.kind);
    // The id travels in the menu argument, as it does for child windows; the INT_PTR step widens
    // it to pointer size first.
    HWND child = CreateWindowExW(cls.exStyle, cls.name, Wide(control.text).c_str(), cls.style, control.x,
                                 control.y, control.width, control.height, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                 LibraryModule(), nullptr);
    // The icon is handed over as a handle by message, since the control's text does not name it.
    if (control.kind == ControlKind::Icon && child != nullptr)
      SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(gdi.icon), 0);
  }
}

// Called once per child by EnumChildWindows. Every child first gets the normal font, then those
// Static controls whose text UsesBoldFont accepts get the bold one.
BOOL CALLBACK GiveFonts(HWND child, LPARAM gdiParam) {
  const auto& gdi = *reinterpret_cast<const ParameterGdi*>(gdiParam);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.normalFont), TRUE);
  wchar_t className[16] = {};
  GetClassNameW(child, className, 16);
  // The bold test sees at most 63 characters of the text.
  wchar_t text[64] = {};
  GetWindowTextW(child, text, 64);
  // The class check keeps a text box in the normal font even when its content equals a bold
  // heading.
  if (lstrcmpiW(className, L"Static") == 0 && UsesBoldFont(Utf8(text)))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.boldFont), TRUE);
  // TRUE continues the enumeration; FALSE would leave the remaining children without a font.
  return TRUE;
}

// Builds the dialog in dependent steps: the help text's measured height gives the help box height,
// which the rows and the window height both need.
void Initialise(HWND dialog, EditRequest* request) {
  openRequest = request;
  const ParameterGdi& gdi = ParameterDialogGdi();
  openScale = ScreenScale();
  const LayoutScale s = openScale;
  SetWindowTextUtf8(dialog, ParameterDialogCaption(request->actionId));
  // Measured in the font DrawHelpBox later writes it with; another font here could make the box
  // too small for the text.
  const SIZE helpText = MeasureText(gdi.normalFont, HelpText(), s(kHelpTextWidth));
  const int helpBoxHeight = HelpBoxHeightFor(helpText.cy, s);
  openRows = BuildParameterRows(request->actionId, request->slots, gdi.icon != nullptr,
                                helpBoxHeight, s);
  CreateRowControls(dialog, gdi);

  // Caption and frame are counted in because SetWindowPos takes the outer height.
  const int height = ParameterWindowHeight(openRows.fieldCount, GetSystemMetrics(SM_CYCAPTION),
                                           GetSystemMetrics(SM_CYDLGFRAME), helpBoxHeight, s);
  SetWindowPos(dialog, nullptr, 0, 0, ParameterWindowWidth(s), height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Comes after CreateRowControls, as the enumeration reaches only children that exist.
  EnumChildWindows(dialog, GiveFonts, reinterpret_cast<LPARAM>(&gdi));
  // Comes after the resize, since centring works from the window's current size.
  CentreWindowOn(dialog, GetParent(dialog));
}

// Paints from the back forwards: background, outline, circle with question mark, action name, help
// text. Offsets are scaled and relative to the item's rectangle.
void DrawHelpBox(const DRAWITEMSTRUCT& item) {
  const ParameterGdi& gdi = ParameterDialogGdi();
  const LayoutScale s = openScale;
  HDC dc = item.hDC;
  const RECT r = item.rcItem;
  FillRect(dc, &r, gdi.helpBrush);

  HPEN outline = CreatePen(PS_SOLID, 1, RGB(220, 218, 180));
  HGDIOBJ oldPen = SelectObject(dc, outline);
  // The hollow brush lets Rectangle draw the outline without covering the fill.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);

  HBRUSH circle = CreateSolidBrush(RGB(0, 150, 136));
  SelectObject(dc, circle);
  // Without a pen the circle has no border of its own. It is 24 units across: 34 - 10 and 44 - 20.
  SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, r.left + s(10), r.top + s(20), r.left + s(34), r.top + s(44));

  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, gdi.boldFont);
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutW(dc, r.left + s(18), r.top + s(23), L"?", 1);
  // An action missing from the catalogue gets no name line; the rest is still drawn.
  if (const catalogue::Entry* action = catalogue::FindAction(openRequest->actionId)) {
    SetTextColor(dc, RGB(0, 0, 0));
    const std::wstring name = Wide(action->name);
    TextOutW(dc, r.left + s(45), r.top + s(12), name.c_str(), static_cast<int>(name.size()));
  }
  SelectObject(dc, gdi.normalFont);
  SetTextColor(dc, RGB(60, 60, 60));
  RECT textArea{r.left + s(45), r.top + s(kHelpTextTop), r.right - s(10),
                r.bottom - s(kHelpTextBottomMargin)};
  const std::wstring help = HelpText();
  DrawTextW(dc, help.c_str(), static_cast<int>(help.size()), &textArea, DT_WORDBREAK);

  // The device context gets its own objects back before the deletions, because a pen or brush must
  // not be deleted while selected.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(circle);
  DeleteObject(outline);
}

// The whole text of a box; a box the action does not have reads as empty.
std::string BoxText(HWND dialog, int id) {
  HWND box = GetDlgItem(dialog, id);
  return box != nullptr ? Utf8(WindowTextW(box)) : std::string();
}

// Reads the boxes by consecutive ids, slot 3 from kRectangleBoxId + 3, and gathers all texts
// before storing them. Closing comes last, while openRequest is still valid.
void StoreAndClose(HWND dialog) {
  std::array<std::string, kSlotCount> texts;
  for (int slot = 0; slot < kSlotCount; ++slot) texts[slot] = BoxText(dialog, kRectangleBoxId + slot);
  StoreParameterTexts(openRequest->slots, texts, openRows);
  EndDialog(dialog, kOkId);
}

// Starts the chooser with the box's present text. Without an answer the box stays unchanged.
void Choose(HWND dialog, int boxId, bool objectChooser) {
  const std::string current = BoxText(dialog, boxId);
  const auto answer = objectChooser ? RunObjectChooser(current) : RunVariableChooser(current);
  if (answer) SetWindowTextUtf8(GetDlgItem(dialog, boxId), *answer);
}

// Offset 0 belongs to the rectangle box and 1 to fieldCount to the fields, so both ends count:
// three fields give four valid ids.
bool IsVariableButton(int id) {
  return id >= kVariableButtonId && id <= kVariableButtonId + openRows.fieldCount;
}

// The field of a Browse button, or 0 when the id is none.
int BrowsedField(int id) {
  const int field = id - kBrowseButtonId;
  // The range test comes first, so fileKinds is indexed only with a valid field. Fields start at
  // 1, which leaves 0 free to mean none.
  return field >= 1 && field <= openRows.fieldCount &&
                 openRows.fileKinds[field] != catalogue::FileKind::None
             ? field
             : 0;
}

// The chosen file's path replaces the box's text; cancelling leaves it.
void Browse(HWND dialog, int field) {
  const std::wstring chosen = AskFileToOpen(dialog, FileFilterOf(openRows.fileKinds[field]),
                                            kBrowsedPathChars, OFN_NOCHANGEDIR | OFN_HIDEREADONLY);
  if (!chosen.empty()) SetWindowTextW(GetDlgItem(dialog, kRectangleBoxId + field), chosen.c_str());
}

// Returns TRUE for what it handled; FALSE leaves the message to the dialog manager.
INT_PTR CALLBACK ParameterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Initialise(dialog, reinterpret_cast<EditRequest*>(lParam));
      // TRUE lets the system give the focus to the first control that takes it.
      return TRUE;
    case WM_DRAWITEM:
      if (wParam != kHelpBoxId) return FALSE;
      DrawHelpBox(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kOkId) {
        StoreAndClose(dialog);
      } else if (id == kCancelId) {
        EndDialog(dialog, kCancelId);
      } else if (id == kObjectButtonId) {
        Choose(dialog, kRectangleBoxId, true);
      } else if (IsVariableButton(id)) {
        // The button's offset is also its box's: kVariableButtonId + 2 fills kRectangleBoxId + 2.
        Choose(dialog, kRectangleBoxId + (id - kVariableButtonId), false);
      } else if (const int field = BrowsedField(id)) {
        Browse(dialog, field);
      } else {
        // Other commands, such as the text boxes' change notifications, end here.
        return FALSE;
      }
      return TRUE;
    }
    case WM_CLOSE:
      EndDialog(dialog, kCancelId);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Blocks until the dialog closes. With null slots there is nothing to edit, and no dialog appears.
void ShowParameterDialog(int actionId, char** slots) {
  using namespace dialogs;
  if (slots == nullptr) return;
  // A local is enough, because the modal call returns only after the dialog has gone.
  EditRequest request{actionId, slots};
  // The size given here is provisional; Initialise sets the real one.
  RunMemoryDialog(kFixedDialogStyle | DS_CENTER, 200, 150, GetActiveWindow(), ParameterDialogProc,
                  reinterpret_cast<LPARAM>(&request));
  // Clears the pointer before the local it refers to goes out of scope.
  openRequest = nullptr;
}

}  // namespace dialogs
