// What both ways into the double's runtime share: the loader's and the runtime client's
// environment creation, which checks the user data folder as the runtime does and completes
// through the message queue.
#pragma once

#include <windows.h>

namespace webview2_double {

// `options` is an ICoreWebView2EnvironmentOptions (or null). With no user data folder the
// runtime's default applies: "<program>.WebView2" beside the program, which the
// default-user-data failure makes unwritable. A folder that cannot be created or written
// completes with E_ACCESSDENIED.
HRESULT StartEnvironment(const wchar_t* userDataFolder, void* options, void* handler);

}  // namespace webview2_double
