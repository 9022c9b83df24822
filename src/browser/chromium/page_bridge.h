// What the page sees of its host: window.chrome.webview.postMessage, installed in every new
// document before any of its scripts, over a DevTools binding.
#pragma once

namespace chromium {

inline constexpr char kMessageBinding[] = "__veyraPostMessage";

// The binding is looked up at each call: it may be installed after this script runs.
// A string travels as "s" and its text; any other value as "j" (a message that is not a string).
inline constexpr char kBridgeScript[] =
    "(function () {"
    "  const webview = { postMessage(message) {"
    "    globalThis.__veyraPostMessage(typeof message === 'string' ? 's' + message : 'j'); } };"
    "  if (!globalThis.chrome) globalThis.chrome = {};"
    "  Object.defineProperty(globalThis.chrome, 'webview', { value: webview, configurable: true });"
    "})();";

}  // namespace chromium
