// The actions that act on a scene itself instead of running a command in it: create, delete,
// load an HTML or script file, and the two code editors.
#pragma once

namespace actions {

// rectName is slot 0's text, or "" when slot 0 is null.
using SceneOperation = void (*)(const char* rectName, char** slots);

using FileLoader = bool (*)(const char* rectName, const char* path);

// What an editor action does once the editor has ended: an empty path does nothing; otherwise
// the path is stored into slot 1 when that slot holds a text, and when the editor ended with
// Run and rectName is not empty, the file is loaded into that scene.
void FinishEditorAction(const char* path, bool run, FileLoader loader, const char* rectName,
                        char** slots);

// The operation of an action, or nullptr when the action runs a command (or has no id).
SceneOperation FindSceneOperation(int actionId);

}  // namespace actions
