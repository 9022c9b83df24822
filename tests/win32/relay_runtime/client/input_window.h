// The browser's window that a controller puts into its parent, as the WebView2 runtime does: a
// user's keys and left button in it go to the relay as `input` requests, which play them on the
// page as real input.
#pragma once

#include <windows.h>

#include <string>

namespace relay_client {

HWND CreateInputWindow(HWND parent, const RECT& bounds, const std::string& pageId);
void DestroyInputWindow(HWND window);

}  // namespace relay_client
