// The test-only build of the plug-in, VeyraPluginUnguarded.nbp (compiled with VEYRA_UNGUARDED):
// a scene as a WebView2 host has it without the plug-in's trust rules, every host (the page
// host, drives, shares) mapped with the access kind allow instead of served by the plug-in, the
// browser's web security off, no navigation or frame guard, and messages taken from any
// document. The win32 tier runs an attack through it that must work, so that a runtime that
// stops the attack itself cannot pass for the plug-in's guards.
#pragma once

namespace webview2 {

#ifdef VEYRA_UNGUARDED
inline constexpr bool kUnguarded = true;
#else
inline constexpr bool kUnguarded = false;
#endif

inline constexpr char16_t kUnguardedBrowserArguments[] = u" --disable-web-security";

}  // namespace webview2
