/*
 * Turns keystrokes in one editor window into its commands and reports caret movement in its text
 * area. StartEditorKeys installs a message filter hook on the calling thread, which inserts plain
 * Tabs itself and offers other keys to the accelerator table, whose hits reach the editor as
 * WM_COMMAND. FollowCaret separately replaces the text area's window procedure. State lives in
 * globals for a single editor, and StopEditorKeys clears only the hook side.
 */
#include "dialogs/win32/editor_keys.h"

#include "dialogs/editor_model.h"

namespace dialogs {
namespace {

constexpr BYTE kCtrl = FCONTROL | FVIRTKEY;
constexpr ACCEL kKeys[] = {
    {kCtrl, 'N', kNewButton},     {kCtrl, 'O', kOpenButton},
    {kCtrl, 'S', kSaveButton},    {kCtrl, 'F', kFindButton},
    {FVIRTKEY, VK_F3, kFindNextCommand}, {kCtrl, 'A', kSelectAllCommand},
};

HWND keyedEditor = nullptr;
HACCEL keyTable = nullptr;
HHOOK keyHook = nullptr;
WNDPROC textAreaProc = nullptr;
void (*caretMoved)(HWND) = nullptr;

bool IsDown(int key) { return GetKeyState(key) < 0; }

bool IsPlainTab(const MSG& msg) {
  return msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !IsDown(VK_CONTROL) &&
         !IsDown(VK_SHIFT) && !IsDown(VK_MENU);
}

// Runs in the dialog's message loop before the dialog manager sees the message.
LRESULT CALLBACK FilterKeys(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  // A window merely owned by the editor is not its child, so keys typed there pass through
  // untouched.
  if (code == MSGF_DIALOGBOX && keyedEditor != nullptr &&
      (msg->hwnd == keyedEditor || IsChild(keyedEditor, msg->hwnd))) {
    // The dialog manager would use Tab to move the focus, so the key is swallowed here and
    // inserted as an undoable edit.
    if (IsPlainTab(*msg) && GetDlgCtrlID(msg->hwnd) == kTextArea) {
      SendMessageW(msg->hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\t"));
      return 1;
    }
    if (TranslateAcceleratorW(keyedEditor, keyTable, msg)) return 1;
  }
  return CallNextHookEx(keyHook, code, wParam, lParam);
}

bool MovesCaret(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return true;
    case WM_MOUSEMOVE:
      return (wParam & MK_LBUTTON) != 0;
    default:
      return false;
  }
}

LRESULT CALLBACK TextAreaProc(HWND area, UINT message, WPARAM wParam, LPARAM lParam) {
  // The previous procedure runs first, so the callback finds the caret where the message left it.
  const LRESULT result = CallWindowProcW(textAreaProc, area, message, wParam, lParam);
  if (MovesCaret(message, wParam) && caretMoved != nullptr) caretMoved(GetParent(area));
  return result;
}

}  // namespace

void StartEditorKeys(HWND editor) {
  StopEditorKeys();
  keyedEditor = editor;
  keyTable = CreateAcceleratorTableW(const_cast<ACCEL*>(kKeys), sizeof kKeys / sizeof kKeys[0]);
  keyHook = SetWindowsHookExW(WH_MSGFILTER, FilterKeys, nullptr, GetCurrentThreadId());
}

void StopEditorKeys() {
  // The hook goes before the table, since FilterKeys uses the table.
  if (keyHook != nullptr) UnhookWindowsHookEx(keyHook);
  if (keyTable != nullptr) DestroyAcceleratorTable(keyTable);
  keyHook = nullptr;
  keyTable = nullptr;
  keyedEditor = nullptr;
}

// Call once per text area: a repeat would store TextAreaProc as its own predecessor and recurse
// without end.
void FollowCaret(HWND textArea, void (*refresh)(HWND)) {
  caretMoved = refresh;
  textAreaProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      textArea, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TextAreaProc)));
}

}  // namespace dialogs
