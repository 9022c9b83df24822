// Looking at and poking the plug-in's windows from the driver thread, and the checks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

void Check(bool ok, const std::string& what);
int Failures();
[[noreturn]] void Abort(const std::string& why);

// Runs hostCall on this (the host's) thread while drive runs on a second thread.
void WhileDriving(const std::function<void()>& hostCall, const std::function<void()>& drive);

// A visible dialog-class window with this caption; aborts after 20 seconds.
HWND WaitForDialog(const std::string& caption);
void WaitUntilGone(HWND window);
// Waits until the window's text is this; false after 10 seconds.
bool WaitForText(HWND window, const std::string& text);

std::string TextOf(HWND window);
std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);
void Click(HWND dialog, int id);  // posted, as a click would arrive
void PressKey(HWND window, UINT key);  // posted key down and up
void CloseBox(HWND window);            // the caption's close box

// The child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
bool ChildRectIs(HWND child, int x, int y, int width, int height);
int FontWeight(HWND window);
// Texts of every static control of a message box or dialog, joined by "|".
std::string StaticTexts(HWND dialog);

// With --shots, hands the window to the screenshot script and waits until it is taken.
void SetShotFolder(const std::string& folder);
void Pose(HWND window, const std::string& name);
