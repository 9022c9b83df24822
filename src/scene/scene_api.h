// What the rest of the plug-in calls in scene hosting.
#pragma once

#include <string>

namespace scene {

// Registry of live scenes.
// The lowest live slot with that name (ASCII case ignored, both cut to 63 bytes), or -1.
int FindScene(const char* rectName);
void DestroyScene(int index);
void ResetScenes();

// Renderer creation: false after a refusal message box.
bool CreateRenderer(const char* rectName, const char* messageVar);

// Runs script text (UTF-8) in the named scene; the value reaches resultVar (may be null).
bool ExecuteJS(const char* rectName, const std::string& scriptText, const char* resultVar);

// A file name turned into an address the page can load.
std::string PathToUrl(const char* path);

// File-based loading: true when the text was handed to the browser.
bool LoadHtmlFile(const char* rectName, const char* path);
bool LoadScriptFile(const char* rectName, const char* path);

// Releases what scene hosting holds at unload (shared environment, slot references).
void ShutdownSceneHosting();
// Forgets those references without releasing them, for the end of the process, when the
// browser's objects must not be called any more.
void AbandonSceneHosting();

}  // namespace scene
