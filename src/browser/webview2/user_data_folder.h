// The browser's user data folder: always one of our own under the user's local application
// data, so that the runtime never writes beside a host program it may not write to.
#pragma once

#include <string>

namespace webview2 {

// "<local application data>\VeyraPlugin\WebView2", created when missing; empty when the
// system names no such folder (the runtime's default then applies).
std::u16string UserDataFolder();

}  // namespace webview2
