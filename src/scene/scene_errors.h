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
// Then a line for each folder tried: the folder and why it could not be used.
inline constexpr char kNoCacheFolderText[] =
    "Scenes cannot keep their page in a cache folder, so each gets the page as text, with its libraries in it, "
    "and cannot show HTML files over 2 MB:";
// Then the cache folder.
inline constexpr char kHtmlNoCacheFolderText[] =
    "Could not show the HTML file: it is too big to be handed over as text, and the cache folder cannot be "
    "written:\n";

void ShowSceneError(const char* text, platform::MessageIcon icon);

}  // namespace scene
