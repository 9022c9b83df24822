/*
 * Runs a small modal dialog that edits a SearchRequest in place. AskSearchText passes the
 * request's address through RunMemoryDialog to WM_INITDIALOG, where FindProc keeps it in the
 * DWLP_USER slot and builds the controls from a table. Find Next fetches the pointer again and
 * writes the request; Cancel and closing the window leave it as it was.
 */
#include "dialogs/win32/find_dialog.h"

#include "dialogs/editor_model.h"
#include "dialogs/win32/memory_template.h"

namespace dialogs {
namespace {

// 1 and 2 are also IDOK and IDCANCEL, so the dialog manager turns Enter and Esc into these
// commands.
constexpr int kFindNext = 1;
constexpr int kFindCancel = 2;

struct FindControl {
  DWORD exStyle;
  const wchar_t* windowClass;
  const wchar_t* text;  // null: the search text
  DWORD style;
  int x, y, width, height, id;  // pixels at 96 pixels per inch
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr FindControl kFindControls[] = {
    {0, L"Static", L"Find:", kChild, 10, 15, 40, 20, -1},
    {WS_EX_CLIENTEDGE, L"Edit", nullptr, kChild | WS_TABSTOP | ES_AUTOHSCROLL, 55, 12, 200, 24, kSearchBox},
    {0, L"Button", L"Match case", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 55, 49, 200, 20, kMatchCaseBox},
    {0, L"Button", L"Find Next", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 265, 10, 80, 28, kFindNext},
    {0, L"Button", L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 265, 45, 80, 28, kFindCancel},
};

// The controls and the window at the screen's scale.
void CreateFindControls(HWND dialog, const SearchRequest& request) {
  const LayoutScale s = ScreenScale();
  // Tab visits the controls in creation order, so the table's order is the tab order.
  for (const FindControl& control : kFindControls)
    CreateWindowExW(control.exStyle, control.windowClass, control.text != nullptr ? control.text : request.text.c_str(),
                    control.style, s(control.x), s(control.y), s(control.width), s(control.height), dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), LibraryModule(), nullptr);
  CheckDlgButton(dialog, kMatchCaseBox, request.matchCase ? BST_CHECKED : BST_UNCHECKED);
  // Replaces the template's size. This is the outer size, caption and frame included.
  SetWindowPos(dialog, nullptr, 0, 0, s(365), s(115), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK FindProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, L"Find");
      CreateFindControls(dialog, *reinterpret_cast<const SearchRequest*>(lParam));
      CentreWindowOn(dialog, GetParent(dialog));
      HWND box = GetDlgItem(dialog, kSearchBox);
      SetFocus(box);
      // 0 to -1 selects the whole text, so typing replaces the previous search.
      SendMessageW(box, EM_SETSEL, 0, -1);
      // FALSE keeps the focus set above; TRUE would let the system choose the control.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kFindNext) {
        auto* request = reinterpret_cast<SearchRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // One character more than the limit, for the terminator; longer text is cut to fit.
        wchar_t text[kMaxSearchChars + 1] = {};
        GetDlgItemTextW(dialog, kSearchBox, text, kMaxSearchChars + 1);
        request->text = text;
        request->matchCase = IsDlgButtonChecked(dialog, kMatchCaseBox) == BST_CHECKED;
        EndDialog(dialog, kFindNext);
        return TRUE;
      }
      if (LOWORD(wParam) == kFindCancel) {
        EndDialog(dialog, kFindCancel);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE: EndDialog(dialog, kFindCancel); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

bool AskSearchText(HWND editor, SearchRequest& request) {
  // Cancel and a dialog that could not be created return other values, so both count as false.
  return RunMemoryDialog(kFixedDialogStyle | DS_CENTER, 200, 150, editor, FindProc,
                         reinterpret_cast<LPARAM>(&request)) == kFindNext;
}

}  // namespace dialogs
