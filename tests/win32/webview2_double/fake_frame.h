// An iframe of a page as the runtime reports it: ICoreWebView2Frame and its second revision,
// whose NavigationStarting handlers the plug-in registers.
#pragma once

#include <string>

namespace webview2_double {

void* NewFakeFrame();  // with one reference for the caller

// A navigation of the frame as the runtime makes it: the frame's NavigationStarting, the frame
// the sender; false when a handler cancelled it, the frame staying as it was.
bool StartFrameNavigation(void* frame, const std::wstring& uri);

}  // namespace webview2_double
