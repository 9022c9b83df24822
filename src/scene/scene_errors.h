// The message boxes of scene hosting: owned by the host's main window, titled "Veyra".
#pragma once

#include "platform/platform.h"

namespace scene {

inline constexpr char kRuntimeMissingText[] =
    "WebView2 Runtime required.\n\nDownload: https://developer.microsoft.com/microsoft-edge/webview2/";
inline constexpr char kRectangleNotFoundText[] = "Rectangle not found.";
inline constexpr char kMaxScenesText[] = "Max scenes reached.";
inline constexpr char kHtmlReadFailedText[] = "Could not read HTML file.";
inline constexpr char kScriptReadFailedText[] = "Could not read script file.";

void ShowSceneError(const char* text, platform::MessageIcon icon);

}  // namespace scene
