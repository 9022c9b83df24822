/*
 * Maps action ids to functions that act on a scene as a whole, using the rectangle name and slot
 * 1. Creating, deleting and loading go straight to the scene API. The two editor actions share
 * EditAndLoad, which runs the dialog first and then leaves storing and loading to
 * FinishEditorAction. An id without a row yields nullptr, which sends the dispatcher on to its
 * command path.
 */
#include "actions/scene_operations.h"

#include <algorithm>
#include <iterator>

#include "catalogue/action_ids.h"
#include "dialogs/dialogs.h"
#include "hostlink/host_string.h"
#include "scene/scene_api.h"

namespace actions {
namespace {

using namespace catalogue::ids;

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

// A null slot 1 is passed on as null here, while the file loaders turn it into an empty text.
void CreateScene(const char* rectName, char** slots) {
  scene::CreateRenderer(rectName, hostlink::SlotText(slots, 1));
}

void DeleteScene(const char* rectName, char**) {
  int index = scene::FindScene(rectName);
  // A negative index means no scene has this name, and the action then does nothing.
  if (index >= 0) scene::DestroyScene(index);
}

void LoadHtml(const char* rectName, char** slots) {
  scene::LoadHtmlFile(rectName, TextOrEmpty(hostlink::SlotText(slots, 1)));
}

void LoadScript(const char* rectName, char** slots) {
  scene::LoadScriptFile(rectName, TextOrEmpty(hostlink::SlotText(slots, 1)));
}

void EditAndLoad(dialogs::EditorMode mode, FileLoader loader, const char* rectName, char** slots) {
  const dialogs::EditorResult result = dialogs::RunCodeEditor(mode, rectName);
  // The path pointer stays valid throughout because result lives until this call returns.
  FinishEditorAction(result.path.c_str(), result.run, loader, rectName, slots);
}

void EditHtml(const char* rectName, char** slots) {
  EditAndLoad(dialogs::EditorMode::Html, scene::LoadHtmlFile, rectName, slots);
}

void EditScript(const char* rectName, char** slots) {
  EditAndLoad(dialogs::EditorMode::JavaScript, scene::LoadScriptFile, rectName, slots);
}

struct OperationRow {
  int id;
  SceneOperation run;
};

constexpr OperationRow kOperations[] = {
    {kCreate, CreateScene},   {kDelete, DeleteScene},  {kLoadHTML, LoadHtml},
    {kLoadScript, LoadScript}, {kEditHTML, EditHtml}, {kEditScript, EditScript},
};

}  // namespace

void FinishEditorAction(const char* path, bool run, FileLoader loader, const char* rectName,
                        char** slots) {
  if (path[0] == '\0') return;
  if (hostlink::SlotText(slots, 1)) hostlink::StoreHostString(&slots[1], path);
  // Loads from path, not from the slot, so a null slot 1 does not prevent the load.
  if (run && rectName[0] != '\0') loader(rectName, path);
}

SceneOperation FindSceneOperation(int actionId) {
  auto row = std::find_if(std::begin(kOperations), std::end(kOperations),
                          [actionId](const OperationRow& r) { return r.id == actionId; });
  return row == std::end(kOperations) ? nullptr : row->run;
}

}  // namespace actions
