/*
 * Asks for a search text in a small modal dialog. AskSearchText passes the address of the caller's
 * string as the dialog parameter; FindProc keeps it in DWLP_USER, builds the controls during
 * WM_INITDIALOG and writes the box text back only on Find Next. The button id given to EndDialog
 * becomes the return value that decides the result.
 */
#include "dialogs/win32/find_dialog.h"

#include "dialogs/editor_model.h"
#include "dialogs/win32/memory_template.h"

namespace dialogs {
namespace {

// These values equal IDOK and IDCANCEL, so Enter in the box and Escape arrive as these commands
// without any key handling.
constexpr int kFindNext = 1;
constexpr int kFindCancel = 2;

void CreateFindControls(HWND dialog, const std::wstring& searchText) {
  HINSTANCE module = LibraryModule();
  CreateWindowExW(0, L"Static", L"Find:", WS_CHILD | WS_VISIBLE, 10, 15, 40, 20, dialog,
                  reinterpret_cast<HMENU>(-1), module, nullptr);
  CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", searchText.c_str(),
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 55, 12, 200, 24, dialog,
                  reinterpret_cast<HMENU>(kSearchBox), module, nullptr);
  CreateWindowExW(0, L"Button", L"Find Next", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                  265, 10, 80, 28, dialog, reinterpret_cast<HMENU>(kFindNext), module, nullptr);
  CreateWindowExW(0, L"Button", L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 265,
                  45, 80, 28, dialog, reinterpret_cast<HMENU>(kFindCancel), module, nullptr);
}

INT_PTR CALLBACK FindProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* searchText = reinterpret_cast<std::wstring*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, L"Find");
      CreateFindControls(dialog, *searchText);
      // Outer size in pixels, replacing the template's dialog units; it must precede the centring,
      // which reads the current size.
      SetWindowPos(dialog, nullptr, 0, 0, 365, 115, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      CentreWindowOn(dialog, GetParent(dialog));
      HWND box = GetDlgItem(dialog, kSearchBox);
      SetFocus(box);
      SendMessageW(box, EM_SETSEL, 0, -1);
      // FALSE keeps the focus set above; TRUE would let the dialog manager choose it.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kFindNext) {
        auto* searchText = reinterpret_cast<std::wstring*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // One extra element for the terminator; longer input is cut to kMaxSearchChars.
        wchar_t text[kMaxSearchChars + 1] = {};
        GetDlgItemTextW(dialog, kSearchBox, text, kMaxSearchChars + 1);
        *searchText = text;
        EndDialog(dialog, kFindNext);
        return TRUE;
      }
      if (LOWORD(wParam) == kFindCancel) {
        EndDialog(dialog, kFindCancel);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      EndDialog(dialog, kFindCancel);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Cancelling, closing and a failed dialog creation give false and leave searchText as it was.
bool AskSearchText(HWND editor, std::wstring& searchText) {
  return RunMemoryDialog(kFixedDialogStyle | DS_CENTER, 200, 150, editor, FindProc,
                         reinterpret_cast<LPARAM>(&searchText)) == kFindNext;
}

}  // namespace dialogs
