// Looking at and poking the plug-in's windows from the driver thread, and the checks.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

void Check(bool ok, const std::string& what);
int Failures();
[[noreturn]] void Abort(const std::string& why);

// Runs hostCall on this (the host's) thread while drive runs on a second thread.
void WhileDriving(const std::function<void()>& hostCall, const std::function<void()>& drive);

// A visible dialog-class window with this caption, painted; aborts after 20 seconds.
HWND WaitForDialog(const std::string& caption);
void WaitUntilGone(HWND window);
// Returns once the window's thread has finished what it was doing and waits for messages again
// (a message sent to it from another thread is handled only then); aborts after 20 seconds.
void WaitUntilIdle(HWND window);
// Waits until the window's text is this, or the condition holds; false after 10 seconds.
bool WaitForText(HWND window, const std::string& text);
bool WaitUntil(const std::function<bool()>& condition);

// Window texts as UTF-8, read and written through the wide-character messages.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
std::wstring WideTextOf(HWND window);
std::string TextOf(HWND window);
std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);
void Click(HWND dialog, int id);  // posted, as a click would arrive
void PressKey(HWND window, UINT key);  // posted key down and up
void CloseBox(HWND window);            // the caption's close box

// Real input, as the keyboard and the mouse send it, to the foreground window's focus.
void FocusControl(HWND dialog, int id);            // foreground dialog, focus on the control
void PressChord(std::initializer_list<WORD> keys);  // pressed in order, released in reverse
void TypeText(const std::string& utf8);            // each character as a Unicode key press
void ClickAt(HWND window, POINT client);           // a left click at a client point

// A text's size in a font (the system font for null): one line, or wrapped into wrapWidth.
SIZE MeasureText(HFONT font, const std::string& text, int wrapWidth = 0, UINT format = 0);
HFONT FontOf(HWND window);  // null when the window has the system font

// A length of a layout drawn for 96 pixels per inch on this screen, rounded to the nearest.
int Scaled(int pixels);
// Every child with a text (but the owner-drawn ones) shows it whole in its own font: one line,
// or wrapped lines where the text has line breaks; the names of those that do not.
std::string ClippedTexts(HWND dialog);
// Pairs of child windows whose rectangles overlap, and children reaching out of the client area.
std::string OverlappingChildren(HWND dialog);

// The child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
bool ChildRectIs(HWND child, int x, int y, int width, int height);
int FontWeight(HWND window);
// Texts of every static control of a message box or dialog, joined by "|".
std::string StaticTexts(HWND dialog);

// With --shots, hands the window to the screenshot script and waits until it is taken.
void SetShotFolder(const std::string& folder);
void Pose(HWND window, const std::string& name);
